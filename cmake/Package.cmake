# SPDX-FileCopyrightText: 2026 The Marlowen developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package: `cpack --preset release` (or `cpack -G DEB` in a build directory) makes
# marlowen_<version>_<arch>.deb from the install rules, with the shared-library dependencies
# computed by dpkg-shlibdeps (package dpkg-dev).

install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/marlowen)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME marlowen)
set(CPACK_PACKAGE_VENDOR "The Marlowen developers")
set(CPACK_PACKAGE_CONTACT "The Marlowen developers <marlowen@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "design of reinforced-concrete water tanks in the ground")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Marlowen calculates rectangular reinforced-concrete water tanks that stand"
    "in the ground: wall panels under earth and water pressure for three edge"
    "conditions, the bottom slab, the crack width of a slab strip and the safety"
    "against flotation, each with a step-by-step derivation, and writes them into"
    "a calculation report (.docx) with its drawings."
    ""
    "The windows are in Simplified Chinese; marlowen-calc runs the same"
    "calculations on the command line.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not found by shlibdeps: the windows and the report's drawings are in Chinese, the PDF's Chinese
# is set in a TrueType Song face (whose text a PDF keeps searchable), Qt's own texts (the boxes'
# buttons, the context menus, the file dialogs) come in Chinese from Qt's translations, and the
# print button opens the report with the desktop's word processor.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, fonts-arphic-uming, qt6-translations-l10n, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
