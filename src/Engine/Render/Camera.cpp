/*
 * Keeps the enabled cameras in a list shared through the engine and converts between world units,
 * reference pixels and the window.
 */
#include "Engine/Render/Camera.h"

#include "Engine/Engine.h"
#include "Engine/Scene/Node.h"

namespace fizz {
namespace {

struct EnabledCameras {
    std::vector<Ref<Camera>> list;
};

std::vector<Ref<Camera>>& Cameras()
{
    return Engine::Get().Shared<EnabledCameras>().list;
}

} // namespace

View View::Current()
{
    const Camera* camera = Camera::Main();
    return camera ? camera->GetView() : View{};
}

Affine View::WorldToScreen() const
{
    const float scale = 1 / UnitsPerPixel();
    // The offset puts the centre in the middle of the screen: at 100 pixels to the unit, a centre
    // of (2, 1) shifts it by (-200, 100).
    return {{scale, 0}, {0, -scale}, ReferenceSize / 2.f - centre * Vec2{scale, -scale}};
}

Vec2 View::ScreenToWorld(Vec2 point) const
{
    return centre + (point - ReferenceSize / 2.f) * Vec2{1, -1} * UnitsPerPixel();
}

Camera* Camera::Main()
{
    return Cameras().empty() ? nullptr : Cameras().back().Get();
}

View Camera::GetView() const
{
    return {node().Position(), halfHeight};
}

void Camera::OnEnable()
{
    Cameras().emplace_back(this);
}

void Camera::OnDisable()
{
    // Removes the camera wherever it stands, so the main role falls back to the last one left.
    std::erase(Cameras(), Ref<Camera>(this));
}

Box Letterbox(Vec2 windowSize)
{
    const Vec2 fit = windowSize / ReferenceSize;
    // At least one pixel each way, so that even an empty window gives a viewport with some size.
    const Vec2 size = glm::max(glm::round(ReferenceSize * std::min(fit.x, fit.y)), Vec2{1});
    const Vec2 corner = glm::floor((windowSize - size) / 2.f);
    return {corner, corner + size};
}

} // namespace fizz
