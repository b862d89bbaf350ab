/*
 * Sets the screen position, visibility and distance label of markers that follow world targets,
 * once a frame after the camera has moved. One marker is fixed in the scene; the others are made
 * from a prefab and a preset, and kept in a shared list until they are removed or their view is
 * gone. Each frame decides first whether a marker may show, then hides or unhides it, and only a
 * shown one is projected through the camera. Other code reaches dynamic markers through a factory
 * registered in CoreLinks, whose handle removes its marker when destroyed.
 */
#include "game/ui/marks/UIMarkManager.h"

#include "engine/render/Camera.h"
#include "engine/scene/Essentials.h"
#include "game/core/CoreLinks.h"
#include "game/ui/marks/MarkListBase.h"
#include "game/ui/marks/UIMarkView.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

using namespace Engine;

namespace Game::GlobalComponent {

namespace {

/// A dynamic marker in the form in which searches hold them.
class HeldMark final : public TargetMark {
public:
    explicit HeldMark(const std::string& markType)
        : manager(UIMarkManager::Instance()), container(manager->AddDinamicMark(nullptr, markType)) {}

    // The manager may be gone before the handle is, so it is checked first.
    ~HeldMark() override {
        if (manager) {
            manager->RemoveDinamicMarks(container);
        }
    }

    void SetTarget(Ref<Transform> target) override { container->SetTarget(target); }

private:
    // Must stay declared before the container, whose initializer calls through it.
    Ref<UIMarkManager> manager;
    std::shared_ptr<MarkContainer> container;
};

// Initializing this constant is what registers the factory; its value is not read here.
const bool areMarksLinked = CoreLinks::Register([](CoreLinks& links) {
    links.AddTargetMark = [](const std::string& markType) { return std::make_unique<HeldMark>(markType); };
});

/// Far off the screen, on the side on which a target behind the camera lies.
Vector3 ThrowOffScreen(Vector3 mirroredPoint) {
    constexpr float ViewportsAway = 20.0f;
    const Vector3 center = UIMarkManager::CenterViewPort;
    // Projecting a point behind the camera flips it through the centre, so the direction is taken
    // back from it: (0.8, 0.5) gives side (-1, 0) and ends at (-19.5, 0.5). A target straight
    // behind gives no direction, and goes down.
    const Vector3 side = Vector3{center.x - mirroredPoint.x, center.y - mirroredPoint.y, 0.0f}.Normalized();
    return center + (side == Vector3::Zero ? Vector3::Down : side) * ViewportsAway;
}

}  // namespace

void UIMarkManager::Describe(TypeBuilder<UIMarkManager>& type) {
    // After the camera has moved, or markers would lag a frame behind the picture.
    type.Priority(Priority::Late + 1);
    type.Field("m_Camera", &UIMarkManager::m_Camera);
    type.Field("m_StaticMark", &UIMarkManager::m_StaticMark);
    type.Field("m_DialogWindow", &UIMarkManager::m_DialogWindow);
    type.Field("m_MarksData", &UIMarkManager::m_MarksData);
    type.Field("m_MarkParent", &UIMarkManager::m_MarkParent);
    type.Field("m_UIMarkSimplePrefab", &UIMarkManager::m_UIMarkSimplePrefab);
    type.State("m_DinamicMarks", &UIMarkManager::m_DinamicMarks);
    type.Method("SetTargetStaticMark", &UIMarkManager::SetTargetStaticMark);
    type.Method("ActivateStaticMark", &UIMarkManager::ActivateStaticMark);
}
REGISTER_CLASS(UIMarkManager);

bool UIMarkManager::IsCanViewMark() const {
    return !m_DialogWindow || !m_DialogWindow->IsActive();
}

void UIMarkManager::ActivateStaticMark(bool isActive) {
    m_StaticMark.mark->GetObject().SetActive(isActive);
}

std::shared_ptr<MarkContainer> UIMarkManager::AddDinamicMark(Ref<Transform> target, const std::string& markType) {
    // Looked up before the view is made, so that an unknown type throws without leaving a stray
    // view behind.
    const MarkDetails& preset = m_MarksData->GetMarkByType(markType);
    UIMarkViewBase& view = Instantiate(*m_UIMarkSimplePrefab, m_MarkParent);
    // Stays hidden until the next OnAfterFrame has judged and placed it.
    view.Hide(true);
    return m_DinamicMarks.emplace_back(std::make_shared<MarkContainer>(view, target, preset));
}

void UIMarkManager::RemoveDinamicMarks(const std::shared_ptr<MarkContainer>& container) {
    // A second removal, or a container that is not in the list, does nothing, so resources are
    // freed once.
    if (container && m_DinamicMarks.Contains(container)) {
        container->FreeResources();
        m_DinamicMarks.Remove(container);
    }
}

void UIMarkManager::OnAfterFrame() {
    const bool canView = IsCanViewMark();
    if (Show(m_StaticMark, canView)) {
        UpdateMarkDistanceLabel(GetDistance(m_StaticMark), m_StaticMark);
    }
    // Must come before the loop, as Show uses each mark unchecked.
    m_DinamicMarks.RemoveIf([](const auto& container) { return !container || !container->mark; });
    for (const auto& container : m_DinamicMarks) {
        Show(*container, canView && container->target && container->target->GetObject().IsActive());
    }
}

bool UIMarkManager::Show(const MarkContainer& container, bool mayShow) const {
    // The limit itself still shows: with MinDistanceView 5, a target at 4.9 is hidden and one at 5
    // is not.
    const bool isShown = mayShow && GetDistance(container) >= container.MinDistanceView;
    HideMark(container, !isShown);
    if (isShown) {
        UpdateMarkPosition(container);
    }
    return isShown;
}

void UIMarkManager::HideMark(const MarkContainer& container, bool isHidden) {
    container.mark->Hide(isHidden);
}

void UIMarkManager::UpdateMarkDistanceLabel(float distance, const MarkContainer& container) {
    // Views of another kind have no distance label and are passed over.
    if (const Ref<UIMarkView> view = container.mark.As<UIMarkView>()) {
        view->UpdateDistanceLabel(distance);
    }
}

void UIMarkManager::UpdateMarkPosition(const MarkContainer& container) const {
    if (!container.target) {
        return;
    }
    const Vector3 place = container.target->Position();
    const Vector3 targetOnScreen = m_Camera->WorldToScreenPoint(place);
    // This is the target's bare position, without the marker's offset; none is passed when it lies
    // behind the camera.
    container.mark->SetTargetOnScreen(targetOnScreen.z > 0.0f ? std::optional(targetOnScreen.XY()) : std::nullopt);
    Vector3 point = m_Camera->WorldToViewportPoint(place + container.offset);
    if (point.z <= 0.0f) {
        point = ThrowOffScreen(m_Camera->WorldToViewportPoint(place));
    }
    // Depth has served its purpose in the test above; all markers are laid at the same one.
    point.z = 0.0f;
    container.mark->GetTransform().SetPosition(m_Camera->ViewportToScreenPoint(point));
}

float UIMarkManager::GetDistance(const MarkContainer& container) const {
    if (!container.target) {
        // Hides a marker without a target whenever its MinDistanceView is above zero.
        return 0.0f;
    }
    constexpr Vector3 JustBeforeTheEye{0.5f, 0.5f, 0.5f};
    const auto interactions = Character::PlayerInteractionsManager::Instance();
    // Without a player manager, distance is measured from a point in the middle of the view, just
    // ahead of the camera.
    const Vector3 origin =
        interactions ? interactions->GetPlayerPosition() : m_Camera->ViewportToWorldPoint(JustBeforeTheEye);
    return Vector3::Distance(origin, container.target->Position());
}

}  // namespace Game::GlobalComponent
