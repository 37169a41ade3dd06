// Fifty lunar names in their order: a name list long enough to scroll, for
// the layout tests of the back-ends.
#pragma once

namespace parlomat {

inline constexpr const char* kLongNameList[] = {
    "Abbe", "Abulfeda", "Agrippa", "Albategnius", "Aliacensis", "Alphonsus", "Anaxagoras", "Apianus",
    "Archimedes", "Aristarchus", "Aristillus", "Arzachel", "Atlas", "Autolycus", "Bessel", "Bullialdus",
    "Cassini", "Catharina", "Clavius", "Cleomedes", "Copernicus", "Cyrillus", "Delambre", "Endymion",
    "Eratosthenes", "Eudoxus", "Fracastorius", "Gassendi", "Grimaldi", "Hercules", "Hipparchus", "Kepler",
    "Langrenus", "Mare Imbrium", "Mare Serenitatis", "Maurolycus", "Petavius", "Plato", "Posidonius",
    "Ptolemaeus", "Purbach", "R\xE9" "aumur", "Rima Hadley", "Schickard", "St\xF6" "fler", "Theophilus",
    "Tycho", "Vallis Alpes", "Walther", "Wargentin"};

}  // namespace parlomat
