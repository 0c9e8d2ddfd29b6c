# Packs the program tree of a build into <OUTPUT_DIR>/<NAME>.tar.gz, as one
# folder <FOLDER>/ with the program, the bank tool and the sample data. The
# program finds its data beside its own file, so the folder runs wherever
# it is unpacked.
#   cmake -DBUILD_DIR=build -DOUTPUT_DIR=out -DNAME=... -DFOLDER=... -DTREE=lib/vantor -P Dist.cmake
foreach(setting BUILD_DIR OUTPUT_DIR NAME FOLDER TREE)
    if(NOT DEFINED ${setting})
        message(FATAL_ERROR "Dist.cmake needs -D${setting}=...")
    endif()
endforeach()

set(stage "${OUTPUT_DIR}/${NAME}.stage")
file(REMOVE_RECURSE "${stage}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --component tree --strip --prefix "${stage}"
                OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "Installing the program tree into ${stage} failed")
endif()
file(RENAME "${stage}/${TREE}" "${stage}/${FOLDER}")
# A fixed time stamp: the same build packs into the same archive.
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar czf "${OUTPUT_DIR}/${NAME}.tar.gz" --mtime=2007-10-06
                        "${FOLDER}"
                WORKING_DIRECTORY "${stage}" RESULT_VARIABLE failed)
file(REMOVE_RECURSE "${stage}")
if(failed)
    message(FATAL_ERROR "Packing ${OUTPUT_DIR}/${NAME}.tar.gz failed")
endif()
message(STATUS "Wrote ${OUTPUT_DIR}/${NAME}.tar.gz")
