#pragma once
// The render module's set-up: its components for scene files and the viewer's camera choice.

#include <string>

namespace crease {

// Camera, Light and MeshRenderer for scene files, and the current scene's "settings" block (sky,
// fog, ambient light; see render_settings.h). Call it once the engine's scene exists.
void registerRenderComponents();

// The viewer's --camera: when not empty, only the camera on the object of this name draws.
void setViewerCamera(std::string objectName);
const std::string& viewerCamera();

}  // namespace crease
