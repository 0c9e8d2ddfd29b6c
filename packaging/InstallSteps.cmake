# Steps that cmake --install runs beyond plain copies (see CMakeLists.txt
# beside this file). A question bank and its pictures are the user's work:
# an install never replaces one that was changed or added after an earlier
# install, and what an install put in place is recorded with its checksum so
# that make uninstall (Uninstall.cmake) removes exactly that. A build stages
# the sample beside the program by the same rule (StageData.cmake).
#
# The record, lib/vantor/install-record.txt below the prefix, has one entry
# a line, paths relative to the prefix:
#   folder <path>           a folder the install created
#   file <sha256> <path>    a file as the install left it
#   link <target> <path>    a symbolic link and what it points to

include_guard(GLOBAL)

set(VANTOR_RECORD lib/vantor/install-record.txt)

# Where the files go now: the prefix below DESTDIR, when one is set.
function(vantor_root out)
    set(${out} "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}" PARENT_SCOPE)
endfunction()

# Reads a record into <var>_FOLDERS, <var>_FILES with <var>_SUMS (same
# order), and <var>_LINKS with <var>_TARGETS. A missing record reads empty.
function(vantor_read_record file var)
    set(folders)
    set(files)
    set(sums)
    set(links)
    set(targets)
    if(EXISTS "${file}")
        file(STRINGS "${file}" lines ENCODING UTF-8)
        foreach(line IN LISTS lines)
            if(line MATCHES "^folder (.+)$")
                list(APPEND folders "${CMAKE_MATCH_1}")
            elseif(line MATCHES "^file ([0-9a-f]+) (.+)$")
                list(APPEND sums "${CMAKE_MATCH_1}")
                list(APPEND files "${CMAKE_MATCH_2}")
            elseif(line MATCHES "^link ([^ ]+) (.+)$")
                list(APPEND targets "${CMAKE_MATCH_1}")
                list(APPEND links "${CMAKE_MATCH_2}")
            endif()
        endforeach()
    endif()
    set(${var}_FOLDERS "${folders}" PARENT_SCOPE)
    set(${var}_FILES "${files}" PARENT_SCOPE)
    set(${var}_SUMS "${sums}" PARENT_SCOPE)
    set(${var}_LINKS "${links}" PARENT_SCOPE)
    set(${var}_TARGETS "${targets}" PARENT_SCOPE)
endfunction()

# The checksum the record holds for a path, or "" when it holds none.
function(vantor_recorded_sum var path out)
    list(FIND ${var}_FILES "${path}" at)
    if(at LESS 0)
        set(${out} "" PARENT_SCOPE)
    else()
        list(GET ${var}_SUMS ${at} sum)
        set(${out} "${sum}" PARENT_SCOPE)
    endif()
endfunction()

# First step of a whole install: notes which of the install's folders do
# not exist yet. Folders an earlier install made stay counted as made.
function(vantor_install_begin)
    vantor_root(root)
    vantor_read_record("${root}/${VANTOR_RECORD}" previous)
    set(made)
    foreach(folder IN LISTS ARGN)
        if(NOT IS_DIRECTORY "${root}/${folder}")
            list(APPEND made "${folder}")
        endif()
    endforeach()
    foreach(folder IN LISTS previous_FOLDERS)
        if(IS_DIRECTORY "${root}/${folder}")
            list(APPEND made "${folder}")
        endif()
    endforeach()
    list(REMOVE_DUPLICATES made)
    set(VANTOR_MADE_FOLDERS "${made}" PARENT_SCOPE)
    set(VANTOR_KEPT "" PARENT_SCOPE)
endfunction()

# Which files of the sample folder <source> may be put in place below
# <destination> (a folder below <root>), by the record <record> of what an
# earlier run put there. A file is put in place where none is, or where the
# one there is still exactly what the record says was put there; one that
# is already the same as the sample stays and counts as put there; any other
# is the user's and stays. Sets <out>_PUT, <out>_CURRENT and <out>_KEPT, each
# a list of paths relative to <source> (and <destination>).
function(vantor_sort_samples source root destination record out)
    vantor_read_record("${record}" previous)
    set(put)
    set(current)
    set(kept)
    # The sample folder as it stands, like install(DIRECTORY) would take it.
    file(GLOB_RECURSE samples RELATIVE "${source}" "${source}/*")
    list(SORT samples)
    foreach(sample IN LISTS samples)
        set(target "${root}/${destination}/${sample}")
        if(IS_SYMLINK "${target}" OR IS_DIRECTORY "${target}")
            list(APPEND kept "${sample}")
        elseif(NOT EXISTS "${target}")
            list(APPEND put "${sample}")
        else()
            file(SHA256 "${target}" present)
            file(SHA256 "${source}/${sample}" shipped)
            vantor_recorded_sum(previous "${destination}/${sample}" recorded)
            if(present STREQUAL shipped)
                list(APPEND current "${sample}")
            elseif(present STREQUAL recorded)
                list(APPEND put "${sample}")
            else()
                # Changed since it was put there, or never put there by us.
                list(APPEND kept "${sample}")
            endif()
        endif()
    endforeach()
    set(${out}_PUT "${put}" PARENT_SCOPE)
    set(${out}_CURRENT "${current}" PARENT_SCOPE)
    set(${out}_KEPT "${kept}" PARENT_SCOPE)
endfunction()

# The sample question bank and pictures from <source> into <destination>
# (relative to the prefix), and an empty temp/ folder for the report. What
# an earlier install left as it was is replaced; what the user changed or
# added stays (vantor_sort_samples).
function(vantor_install_data source destination)
    vantor_root(root)
    vantor_sort_samples("${source}" "${root}" "${destination}" "${root}/${VANTOR_RECORD}" samples)
    foreach(sample IN LISTS samples_PUT)
        get_filename_component(folder "${destination}/${sample}" DIRECTORY)
        file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${folder}" TYPE FILE FILES "${source}/${sample}")
    endforeach()
    # Ours and current already: stays recorded as it is.
    foreach(sample IN LISTS samples_CURRENT)
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_PREFIX}/${destination}/${sample}")
    endforeach()
    set(kept "${VANTOR_KEPT}")
    foreach(sample IN LISTS samples_KEPT)
        list(APPEND kept "${destination}/${sample}")
    endforeach()
    # The report is written into temp/, which the program never creates.
    if(NOT IS_DIRECTORY "${root}/${destination}/temp")
        message(STATUS "Installing: ${CMAKE_INSTALL_PREFIX}/${destination}/temp")
        file(MAKE_DIRECTORY "${root}/${destination}/temp")
    endif()
    set(VANTOR_KEPT "${kept}" PARENT_SCOPE)
    set(CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_MANIFEST_FILES}" PARENT_SCOPE)
endfunction()

# A relative symbolic link <link> -> <target> below the prefix, so the prefix
# can move. Replaces a link, never a file or folder of the user's.
function(vantor_install_link target link)
    vantor_root(root)
    get_filename_component(folder "${root}/${link}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    if(EXISTS "${root}/${link}" AND NOT IS_SYMLINK "${root}/${link}")
        message(WARNING "${CMAKE_INSTALL_PREFIX}/${link} is not a link made by an install; "
                        "it stays, and the program is in ${CMAKE_INSTALL_PREFIX}/lib/vantor")
        return()
    endif()
    message(STATUS "Linking: ${CMAKE_INSTALL_PREFIX}/${link} -> ${target}")
    file(REMOVE "${root}/${link}")
    file(CREATE_LINK "${target}" "${root}/${link}" SYMBOLIC)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_PREFIX}/${link}")
    set(CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_MANIFEST_FILES}" PARENT_SCOPE)
endfunction()

# A path as one argument of a desktop entry's Exec key: quoted where it holds
# a reserved character, then escaped as every string value of the file is.
function(vantor_exec_argument path out)
    set(argument "${path}")
    if(argument MATCHES "[^A-Za-z0-9_./+,@:=-]")
        string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" argument "${argument}")
        set(argument "\"${argument}\"")
    endif()
    string(REPLACE "\\" "\\\\" argument "${argument}")
    string(REPLACE "%" "%%" argument "${argument}")
    set(${out} "${argument}" PARENT_SCOPE)
endfunction()

# The menu entry, starting the program through its link in <prefix>/bin.
function(vantor_install_desktop_entry template id)
    vantor_root(root)
    set(program "${CMAKE_INSTALL_PREFIX}/bin/vantor")
    vantor_exec_argument("${program}" VANTOR_EXEC)
    string(REPLACE "\\" "\\\\" VANTOR_TRYEXEC "${program}")
    set(VANTOR_DESKTOP_ID "${id}")
    file(READ "${template}" text)
    string(CONFIGURE "${text}" text @ONLY)
    set(path "share/applications/${id}.desktop")
    message(STATUS "Installing: ${CMAKE_INSTALL_PREFIX}/${path}")
    file(WRITE "${root}/${path}" "${text}")
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_PREFIX}/${path}")
    set(CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_MANIFEST_FILES}" PARENT_SCOPE)
endfunction()

# Last step of a whole install: the record of everything it put in place,
# and a word on what it kept.
function(vantor_install_finish)
    vantor_root(root)
    set(lines "# What make install put here. make uninstall removes what is unchanged.")
    foreach(folder IN LISTS VANTOR_MADE_FOLDERS)
        list(APPEND lines "folder ${folder}")
    endforeach()
    set(installed "${CMAKE_INSTALL_MANIFEST_FILES}")
    list(REMOVE_DUPLICATES installed)
    foreach(file IN LISTS installed)
        string(FIND "${file}" "${CMAKE_INSTALL_PREFIX}/" at)
        if(NOT at EQUAL 0)
            continue()
        endif()
        string(LENGTH "${CMAKE_INSTALL_PREFIX}/" skip)
        string(SUBSTRING "${file}" ${skip} -1 path)
        if(IS_SYMLINK "${root}/${path}")
            file(READ_SYMLINK "${root}/${path}" target)
            list(APPEND lines "link ${target} ${path}")
        elseif(EXISTS "${root}/${path}" AND NOT IS_DIRECTORY "${root}/${path}")
            file(SHA256 "${root}/${path}" sum)
            list(APPEND lines "file ${sum} ${path}")
        endif()
    endforeach()
    list(JOIN lines "\n" text)
    file(WRITE "${root}/${VANTOR_RECORD}" "${text}\n")

    foreach(path IN LISTS VANTOR_KEPT)
        message(STATUS "Kept: ${CMAKE_INSTALL_PREFIX}/${path} "
                       "(changed or added since it was installed; the sample was not put in its place)")
    endforeach()
    message(STATUS "Vantor is installed: ${CMAKE_INSTALL_PREFIX}/bin/vantor, or Vantor in the "
                   "desktop's Education menu; make uninstall PREFIX=${CMAKE_INSTALL_PREFIX} removes it")
endfunction()
