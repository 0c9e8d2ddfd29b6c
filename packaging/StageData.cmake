# Stages the sample question bank and pictures beside the program in a
# build folder, by the rule an install keeps below its prefix
# (vantor_sort_samples in InstallSteps.cmake): a file is put in place where
# none is, or where the one there is still the sample a build put there; a
# bank or picture changed since is the user's and stays, and the build says
# so. The record of what was staged, with checksums, is data-record.txt in
# the build folder.
#   cmake -DSAMPLES=data/orvel -DFOLDER=build -P StageData.cmake
include("${CMAKE_CURRENT_LIST_DIR}/InstallSteps.cmake")

foreach(setting SAMPLES FOLDER)
    if(NOT DEFINED ${setting})
        message(FATAL_ERROR "StageData.cmake needs -D${setting}=...")
    endif()
endforeach()

set(destination data/orvel)
set(record "${FOLDER}/data-record.txt")
vantor_sort_samples("${SAMPLES}" "${FOLDER}" ${destination} "${record}" samples)
foreach(sample IN LISTS samples_PUT)
    get_filename_component(folder "${FOLDER}/${destination}/${sample}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    file(COPY_FILE "${SAMPLES}/${sample}" "${FOLDER}/${destination}/${sample}")
endforeach()
# The report is written into temp/, which the program never creates.
file(MAKE_DIRECTORY "${FOLDER}/${destination}/temp")

set(lines "# The sample data the build staged here. A file still as listed is replaced when the sample changes.")
set(staged ${samples_PUT} ${samples_CURRENT})
list(SORT staged)
foreach(sample IN LISTS staged)
    file(SHA256 "${FOLDER}/${destination}/${sample}" sum)
    list(APPEND lines "file ${sum} ${destination}/${sample}")
endforeach()
list(JOIN lines "\n" text)
file(WRITE "${record}" "${text}\n")

foreach(sample IN LISTS samples_KEPT)
    message(STATUS "Kept: ${FOLDER}/${destination}/${sample} (not the sample a build put there; "
                   "the sample was not put in its place)")
endforeach()
