# Removes what make install put below a prefix, following the record the
# install wrote (see InstallSteps.cmake):
#   cmake -DPREFIX=$HOME/.local -P Uninstall.cmake
# A file goes only while it is exactly as the install left it, a link only
# while it still points where the install pointed it, and a folder only
# when the install created it and it is empty. Whatever stays is listed:
# a changed question bank, added pictures, the last answer review report.

include("${CMAKE_CURRENT_LIST_DIR}/InstallSteps.cmake")

if(NOT DEFINED PREFIX OR PREFIX STREQUAL "")
    message(FATAL_ERROR "Uninstall.cmake needs -DPREFIX=<the folder installed into>")
endif()
string(REGEX REPLACE "/+$" "" root "${PREFIX}")
set(record "${root}/${VANTOR_RECORD}")
if(NOT EXISTS "${record}")
    message(FATAL_ERROR "No Vantor install in ${PREFIX}: ${record} is missing")
endif()
vantor_read_record("${record}" installed)

# A record names paths inside the prefix only; anything else means it was
# damaged or edited, and nothing is removed on its word.
foreach(path IN LISTS installed_FOLDERS installed_FILES installed_LINKS)
    if(path STREQUAL "" OR IS_ABSOLUTE "${path}" OR path MATCHES "(^|/)\\.\\.?(/|$)")
        message(FATAL_ERROR "${record} names \"${path}\", which is not a place inside ${PREFIX}; "
                            "nothing was removed")
    endif()
endforeach()

set(removed 0)
set(left)

set(index 0)
foreach(path IN LISTS installed_FILES)
    list(GET installed_SUMS ${index} sum)
    math(EXPR index "${index} + 1")
    set(file "${root}/${path}")
    if(IS_SYMLINK "${file}")
        list(APPEND left "${path}")
    elseif(EXISTS "${file}" AND NOT IS_DIRECTORY "${file}")
        file(SHA256 "${file}" present)
        if(present STREQUAL sum)
            file(REMOVE "${file}")
            math(EXPR removed "${removed} + 1")
        else()
            list(APPEND left "${path}")
        endif()
    elseif(EXISTS "${file}")
        list(APPEND left "${path}")
    endif()
endforeach()

set(index 0)
foreach(path IN LISTS installed_LINKS)
    list(GET installed_TARGETS ${index} target)
    math(EXPR index "${index} + 1")
    set(link "${root}/${path}")
    if(IS_SYMLINK "${link}")
        file(READ_SYMLINK "${link}" present)
        if(present STREQUAL target)
            file(REMOVE "${link}")
            math(EXPR removed "${removed} + 1")
        else()
            list(APPEND left "${path}")
        endif()
    elseif(EXISTS "${link}")
        list(APPEND left "${path}")
    endif()
endforeach()

file(REMOVE "${record}")

# Deepest folders first, so a parent is empty once its children are gone.
set(folders "${installed_FOLDERS}")
list(SORT folders)
list(REVERSE folders)
set(emptied 0)
foreach(folder IN LISTS folders)
    set(dir "${root}/${folder}")
    if(NOT IS_DIRECTORY "${dir}" OR IS_SYMLINK "${dir}")
        continue()
    endif()
    file(GLOB entries LIST_DIRECTORIES true "${dir}/*")
    if(entries)
        # Not empty: whatever lies in it besides our own folders stays, and
        # is told.
        foreach(entry IN LISTS entries)
            file(RELATIVE_PATH entry "${root}" "${entry}")
            list(FIND folders "${entry}" ours)
            if(ours LESS 0)
                list(APPEND left "${entry}")
            endif()
        endforeach()
    else()
        file(REMOVE_RECURSE "${dir}")
        math(EXPR emptied "${emptied} + 1")
    endif()
endforeach()

message(STATUS "Removed ${removed} files and ${emptied} folders of Vantor from ${PREFIX}")
if(left)
    list(REMOVE_DUPLICATES left)
    list(SORT left)
    message(STATUS "Left in place, as they were changed or added after the install:")
    foreach(path IN LISTS left)
        message(STATUS "  ${root}/${path}")
    endforeach()
endif()
