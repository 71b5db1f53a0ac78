// Preview output for looking at the generated data: every pack entry as a plain file and one
// contact sheet per pack (pictures on a grey and white checker with their names), and a sheet
// of the fonts showing sample texts. Depends on cairo and libjpeg.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/packgen/pack_writer.h"

namespace assetgen {

void WritePreview(const std::string& dir, const std::map<std::string, std::vector<packgen::PackEntry>>& packs,
                  const std::map<std::string, std::string>& settingsText);

} // namespace assetgen
