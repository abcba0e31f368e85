# JUCE is compiled once, into rigwright_juce, which every other target links.
# Debian's JUCE uses the system's image, audio-codec and web libraries instead of
# the copies in JUCE's sources, so they are linked here through pkg-config.
pkg_check_modules(RW_SYSLIBS REQUIRED IMPORTED_TARGET
    libpng libjpeg zlib flac vorbis vorbisenc vorbisfile ogg libcurl)

add_library(rigwright_juce STATIC)
target_link_libraries(rigwright_juce
    PRIVATE
        juce::juce_core juce::juce_events juce::juce_data_structures
        juce::juce_graphics juce::juce_gui_basics juce::juce_gui_extra
        juce::juce_audio_basics juce::juce_audio_devices juce::juce_audio_formats
        juce::juce_cryptography
    PUBLIC
        juce::juce_recommended_config_flags
        PkgConfig::RW_SYSLIBS)

target_compile_definitions(rigwright_juce PUBLIC
    JUCE_GLOBAL_MODULE_SETTINGS_INCLUDED=1
    JUCE_STANDALONE_APPLICATION=1
    JUCE_WEB_BROWSER=0
    JUCE_USE_CURL=1
    JUCE_LOAD_CURL_SYMBOLS_LAZILY=0
    JUCE_JACK=0
    JUCE_ALSA=1
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_REPORT_APP_USAGE=0
    JUCE_USE_XRANDR=1
    JUCE_USE_XINERAMA=1
    JUCE_USE_XCURSOR=1
    JUCE_USE_XSHM=1
    JUCE_STRICT_REFCOUNTEDPOINTER=1
    JUCE_MODAL_LOOPS_PERMITTED=1
    # JUCE's own checks stay on in the optimised build: a failed jassert is logged
    # (the test main turns it into a failure) and leaked objects are reported at exit.
    JUCE_LOG_ASSERTIONS=1
    JUCE_CHECK_MEMORY_LEAKS=1
    JUCE_APPLICATION_NAME_STRING="Rigwright III")

# Everything linking rigwright_juce sees the module headers and the module defines.
target_include_directories(rigwright_juce INTERFACE
    $<TARGET_PROPERTY:rigwright_juce,INCLUDE_DIRECTORIES>)
target_compile_definitions(rigwright_juce INTERFACE
    $<TARGET_PROPERTY:rigwright_juce,COMPILE_DEFINITIONS>)
set_target_properties(rigwright_juce PROPERTIES POSITION_INDEPENDENT_CODE ON)
