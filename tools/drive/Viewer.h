#pragma once

#include <string>

#include "engine/math/Vector.h"
#include "engine/render/Image.h"
#include "tools/drive/Script.h"

/// Pictures for judging content.
namespace Drive {

/// A mesh, a template or a live object from six sides, on a floor of 1 m squares; a texture or sprite as it is; a
/// template without meshes, such as a UI layout, as the screen shows it once it is live.
Engine::Image ViewContent(const std::string& path);

/// A script that views each path into a file named after its last part.
Script ViewingScript(const std::vector<std::string>& paths);

/// The scene from one point towards another, through the main camera's lens and without overlays.
Engine::Image LookAtScene(Engine::Vector3 eye, Engine::Vector3 target);

}  // namespace Drive
