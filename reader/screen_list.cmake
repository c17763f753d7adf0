# Writes the list of screens (reader/screens.json) as C++ tables for the reader, the browser and
# the album; the JavaScript tests read the same file. Runs when CMake configures the build, and
# again whenever the list changes.
function(qv_write_screen_list json header)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${json})
  file(READ ${json} list)
  string(JSON count LENGTH "${list}" screens)
  math(EXPR last "${count} - 1")
  set(screen_vga480 kVga480)
  set(screen_ega350 kEga350)
  set(screen_text kText)
  foreach(kind title help index page closing)
    string(SUBSTRING ${kind} 0 1 first)
    string(TOUPPER ${first} first)
    string(SUBSTRING ${kind} 1 -1 rest)
    set(kind_${kind} k${first}${rest})
  endforeach()
  set(screens "")
  set(album_words "")
  foreach(i RANGE ${last})
    foreach(field name keys screen page kind says heading random album part title short caption alt)
      string(JSON value ERROR_VARIABLE missing GET "${list}" screens ${i} ${field})
      if(missing)
        set(value "")
      endif()
      set(${field} "${value}")
    endforeach()
    if(NOT DEFINED screen_${screen} OR NOT DEFINED kind_${kind} OR NOT page MATCHES "^[0-9]+$")
      message(FATAL_ERROR "${json}: screen ${i} (${name}): bad screen, kind or page")
    endif()
    string(APPEND screens "    {R\"qv(${name})qv\", R\"qv(${keys})qv\", Screen::${screen_${screen}}, ${page}, "
                          "ScreenKind::${kind_${kind}}, R\"qv(${says})qv\", R\"qv(${heading})qv\", "
                          "R\"qv(${random})qv\"},\n")
    string(APPEND album_words "    {R\"qv(${album})qv\", R\"qv(${part})qv\", R\"qv(${title})qv\", R\"qv(${short})qv\", "
                        "R\"qv(${caption})qv\", R\"qv(${alt})qv\"},\n")
  endforeach()
  string(CONCAT text "// Made from reader/screens.json by reader/screen_list.cmake.\n#pragma once\n\n"
           "#include \"reader/screen_list.h\"\n\nnamespace qv {\n\n"
           "inline constexpr ListedScreen kListedScreens[] = {\n${screens}};\n\n"
           "inline constexpr AlbumWords kListedAlbumWords[] = {\n${album_words}};\n\n}  // namespace qv\n")
  # Written only when it changes, so that a configure run rebuilds nothing it need not.
  set(old "")
  if(EXISTS ${header})
    file(READ ${header} old)
  endif()
  if(NOT old STREQUAL text)
    file(WRITE ${header} "${text}")
  endif()
endfunction()
