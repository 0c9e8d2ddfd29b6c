/*
 * Every call throws a VantorError naming the path; no region is returned.
 */
#include "ui/jpegpicture.h"

#include "app/utility.h"

JpegRegion LoadJpegRegion(const std::string &path, int, int)
{
    throw VantorError("Cannot open file \"" + path + "\". Not implemented");
}
