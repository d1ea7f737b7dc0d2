# The Debian package: cpack -G DEB in the build directory makes quorva_<version>_<arch>.deb with
# the program, quorva-replay and the manual page. Its dependencies are the shared libraries the
# binaries really link, found by dpkg-shlibdeps (dpkg-dev).
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "quorva")
set(CPACK_PACKAGE_VENDOR "Quorva")
set(CPACK_PACKAGE_CONTACT "Quorva maintainers <quorva@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION "Quorva is an interactive 80x25 console program for financial
mathematics with an Italian interface: compound interest and equivalent rates,
constant annuities and French and Italian amortization plans. Results can be
printed with lp or appended to the binder files uscita.txt and listato.txt
(code page 437). quorva-replay runs a session from a file of keys.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "quorva")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "math")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A cross build's package is for the processor of its programs, not for this machine's.
if(CMAKE_CROSSCOMPILING AND CMAKE_SYSTEM_PROCESSOR STREQUAL "aarch64")
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
endif()
# Printing hands the text to lp; without it the program still runs and says that printing failed.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "cups-client")
set(CPACK_STRIP_FILES ON)
include(CPack)
