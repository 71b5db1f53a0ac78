// Small helpers shared by the generator's writers and readers: XML attribute text and the
// JPEG row loop into a cairo surface. Depends on cairo and libjpeg.
#pragma once

#include <cairo.h>

#include <string>

struct jpeg_decompress_struct;

namespace assetgen {

// The text with the characters XML attribute values may not hold as they are replaced.
std::string XmlText(const std::string& s);

// Decodes a JPEG whose header is read (and scaling chosen) into an opaque RGB24 surface, then
// finishes and destroys the decompressor.
cairo_surface_t* DecodeJpegRows(jpeg_decompress_struct* cinfo);

} // namespace assetgen
