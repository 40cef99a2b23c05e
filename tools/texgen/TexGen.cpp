// texgen OUTPUT_FOLDER: writes every surface picture of the maps (PNG, tileable), the overlay
// pictures (see Overlays.h), the interface's icons (Icons.h) the maps' pictures (MapPictures.h) and the store's (StorePictures.h) into the folder, then
// "surfaces.txt" naming the surfaces, one a line, once all are written. Made from seeded
// noise, so every build paints the same places.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tools/texgen/Icons.h"
#include "tools/texgen/MapPictures.h"
#include "tools/texgen/StorePictures.h"
#include "tools/texgen/Overlays.h"
#include "tools/texgen/Paint.h"

namespace {

constexpr int kSize = 256;

bool WriteSurfaces(const std::filesystem::path& folder) {
  std::ofstream manifest(folder / "surfaces.txt.part");
  for (const auto& surface : texgen::AllSurfaces()) {
    const auto& paint = surface.paint;
    if (!texgen::WritePng(folder / (surface.name + ".png"), kSize,
                          [&paint](float u, float v) { return texgen::Rgba{paint(u, v), 1.f}; }))
      return false;
    manifest << surface.name << '\n';
  }
  return static_cast<bool>(manifest);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: texgen OUTPUT_FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!WriteSurfaces(folder) || !texgen::WriteOverlays(folder) || !texgen::WriteIcons(folder) ||
      !texgen::WriteMapPictures(folder) ||
      !texgen::WriteStorePictures(folder)) return 1;
  std::filesystem::rename(folder / "surfaces.txt.part", folder / "surfaces.txt", error);
  return error ? 1 : 0;
}
