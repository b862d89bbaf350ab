/*
 * Renders a model's icon by setting up a one-off shot and photographing it. The template's
 * renderers and the single mesh both add their points to one list, from which the view is framed,
 * so the two fit the picture together. The result is then halved to the texture's size.
 */
#include "engine/render/ModelPicture.h"

#include "engine/reflection/Describe.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Studio.h"
#include "engine/render/frame/DrawList.h"
#include "engine/render/frame/Shot.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

REGISTER_CLASS(ModelPicture);

void ModelPicture::Describe(TypeBuilder<ModelPicture>& type) {
    type.Inherits<Texture>();
    type.Field("Template", &ModelPicture::Template);
    type.Field("Mesh", &ModelPicture::Mesh);
    type.Field("Material", &ModelPicture::Material);
    type.Field("Size", &ModelPicture::Size);
    type.Field("Yaw", &ModelPicture::Yaw);
    type.Field("Pitch", &ModelPicture::Pitch);
    type.Field("Roll", &ModelPicture::Roll);
    type.Field("Fill", &ModelPicture::Fill);
}

void ModelPicture::Generate(Image& picture) const {
    const StudioAngle angle{Yaw, Pitch, Roll};
    Shot shot{.Lighting = StudioLighting(angle), .Clear = ClearMode::Color, .Background = Color::Clear};
    shot.HasShadows = false;
    shot.HasFog = false;
    std::vector<Vector3> points;
    if (Template) {
        shot.Subjects = RenderersOf(*Template);
        // Renderers that place no mesh are dropped before the loop below measures them. Distance 0
        // asks for the near form.
        std::erase_if(shot.Subjects, [](Renderer* renderer) { return !renderer->PlaceMesh(0.0f).Mesh; });
        for (Renderer* renderer : shot.Subjects) {
            AppendPoints(renderer->PlaceMesh(0.0f), points);
        }
    }
    if (Mesh) {
        AppendPoints({Mesh.Get()}, points);
        // The mesh has no renderer to be a subject, so it is added to the draw list directly.
        shot.PaintLast = [this](DrawList& list) { list.AddMesh({Material.Get()}, {Mesh.Get()}); };
    }
    // However far back the lens stands, the model keeps all its detail.
    shot.Quality.DetailScale = Math::LargestFloat;
    // Drawing it twice as large and halving it smooths the outline without darkening it.
    const Vector2 doubled{2.0f * static_cast<float>(Width()), 2.0f * static_cast<float>(Height())};
    // Has to follow both blocks above, as it needs all the points. A picture of 192 by 192 is
    // framed and taken at 384 by 384.
    shot.View = FramePoints(points, angle, doubled, Fill);
    picture = SystemOf<Graphics>().Photograph(shot).Halved();
}

}  // namespace Engine
