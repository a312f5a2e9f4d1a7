# `cpack -G DEB` in the build folder makes the Debian package of the three programs.
set(CPACK_PACKAGE_NAME vadi95)
set(CPACK_PACKAGE_VENDOR "VEXA")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Klondike and Quatro patience with your own card sets")
set(CPACK_PACKAGE_DESCRIPTION "VEXA's Klondike plays Klondike at three levels, with Normal, Vegas or no
scoring and an optional clock, and Quatro on a four by four grid. It comes
with its own card set, background music and a list of the ten best results.
The card-set converter bmp2vxc95 turns 57 BMP pictures into a new card set,
and the viewer showvxc shows every picture of a card set.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so dpkg-shlibdeps cannot see them: SDL2_mixer for sound and music,
# FluidSynth, the MIDI synthesiser the game drives, and the sound font it plays the songs with.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-mixer-2.0-0, libfluidsynth3, timgm6mb-soundfont")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
