; The Windows installer: the program, the script driver, the tool and the demo
; library with its pronunciation guide and names file, the gazetteer the
; tool places names with, Start-menu entries that start the program in the
; demo library and open the guide, the README, and an uninstaller listed
; with its publisher, size and help.
; makensis -DBUILD=<Windows build> -DDEMO=<demo library> -DREADME=<README.md>
; -DDATA=<the source tree's data folder> -DVERSION=<x.y.z.w> -DOUTFILE=<installer> parlomat.nsi
Unicode true
Target amd64-unicode
!include FileFunc.nsh
SetCompressor zlib
Name "Zeror Parlomat"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Zeror Parlomat"
RequestExecutionLevel admin
VIProductVersion "${VERSION}"
VIAddVersionKey "ProductName" "Zeror Parlomat"
VIAddVersionKey "FileDescription" "Zeror Parlomat installer"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" ""

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zeror Parlomat"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "Zeror Parlomat"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File "${BUILD}/src/win32/parlomat.exe"
  File "${BUILD}/src/app/parlomat-script.exe"
  File "${BUILD}/src/tool/parlomat-tool.exe"
  File "/oname=README.txt" "${README}"
  ; The tool places the names of a library it builds with the gazetteer.
  SetOutPath "$INSTDIR\data"
  File "${DATA}/moon-nomenclature.tsv"
  SetOutPath "$INSTDIR\Demo"
  File /r "${DEMO}/Audio"
  File /r "${DEMO}/Datafiles"
  File "${DEMO}/pronunciation-guide.html"
  File "${DEMO}/Names.tsv"
  ; The program reads Audio\ under its working folder: the demo's.
  CreateDirectory "$SMPROGRAMS\Zeror Parlomat"
  CreateShortcut "$SMPROGRAMS\Zeror Parlomat\Zeror Parlomat.lnk" "$INSTDIR\parlomat.exe"
  CreateShortcut "$SMPROGRAMS\Zeror Parlomat\Pronunciation Guide.lnk" "$INSTDIR\Demo\pronunciation-guide.html"
  CreateShortcut "$SMPROGRAMS\Zeror Parlomat\Uninstall Zeror Parlomat.lnk" "$INSTDIR\Uninstall.exe"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Zeror Parlomat"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\parlomat.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The Zeror Parlomat developers"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "HelpLink" "$INSTDIR\README.txt"
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ; In KiB, as the list of programs shows it.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\Zeror Parlomat\Zeror Parlomat.lnk"
  Delete "$SMPROGRAMS\Zeror Parlomat\Uninstall Zeror Parlomat.lnk"
  Delete "$SMPROGRAMS\Zeror Parlomat\Pronunciation Guide.lnk"
  RMDir "$SMPROGRAMS\Zeror Parlomat"
  RMDir /r "$INSTDIR\Demo"
  RMDir /r "$INSTDIR\data"
  Delete "$INSTDIR\parlomat.exe"
  Delete "$INSTDIR\parlomat-script.exe"
  Delete "$INSTDIR\parlomat-tool.exe"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
