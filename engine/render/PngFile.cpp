#include "engine/render/PngFile.h"

#include "engine/core/Report.h"

#include <stb_image_write.h>

namespace engine {

bool WritePng(const std::filesystem::path& file, const Texture2D& picture) {
  const int ok = stbi_write_png(file.c_str(), picture.Width(), picture.Height(), 4, picture.Pixels().data(),
                                picture.Width() * 4);
  if (!ok) Report().Error("cannot write the picture {}", file.string());
  return ok != 0;
}

}  // namespace engine
