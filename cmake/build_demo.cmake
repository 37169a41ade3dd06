# Builds the demo library into DIR with the tool TOOL: every IAU lunar name
# of the source tree's data/moon-names.txt, spoken and said slowly, with the
# names file (Names.tsv: sayings and positions), the alternate
# pronunciations of data/alt-names.txt in a second voice, the welcome
# recording and the pronunciation guide; then checks it. Recordings already
# there are kept.
# Run with cmake -P.
set(data ${CMAKE_CURRENT_LIST_DIR}/../data)
foreach(step
    "build;${DIR};--names;${data}/moon-names.txt;--guide;--welcome;Welcome to Zeror Parlomat. Choose a name and press Say."
    "build;${DIR};--names;${data}/alt-names.txt;--alt;1;--voice;en-us"
    "check;${DIR}")
  execute_process(COMMAND ${TOOL} ${step} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
