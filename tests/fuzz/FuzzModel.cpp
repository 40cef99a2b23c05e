// glTF models, as text and as binary, read into the engine's mesh.
#include "engine/render/ModelMesh.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (fuzz::Quiet(), true);
  (void)quiet;
  fuzz::ClearScratch();
  (void)engine::LoadModelMesh(fuzz::PutFile("model.gltf", {data, size}));
  return 0;
}
