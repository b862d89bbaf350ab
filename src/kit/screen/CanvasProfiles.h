#pragma once

#include "engine/platform/Screen.h"
#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"

namespace Pellum::Framework {

/// What a designer has chosen for one shape of screen.
struct CanvasProfile {
    static void Describe(Engine::TypeBuilder<CanvasProfile>& type);

    std::string name;
    Engine::Vector2 screenSize;
    float aspectRatio = 0.0f;  ///< width over height; it is not derived from the size
};

/// At its start, applies the profile that is nearest to the screen's shape.
template <std::derived_from<CanvasProfile> Profile>
class BaseCanvasProfile : public Engine::Component {
public:
    Engine::List<Profile> profiles;

    static float CurrentScreenAspect() { return Engine::Screen::Aspect(); }
    const Profile* CurrentProfile() const { return FindClosestScreenSize(CurrentScreenAspect()); }

    virtual void Fix() {
        if (const Profile* profile = CurrentProfile()) {
            OnApplyProfile(*profile);
        }
    }

    /// Of equally near ones the first; null when there are no profiles.
    virtual const Profile* FindClosestScreenSize(float aspect) const {
        const auto nearest = std::ranges::min_element(
            profiles, {}, [aspect](const Profile& profile) { return std::abs(profile.aspectRatio - aspect); });
        return nearest == profiles.end() ? nullptr : &*nearest;
    }

protected:
    void OnStart() override { Fix(); }
    virtual void OnApplyProfile(const Profile& profile) = 0;
};

struct AspectProfile : CanvasProfile {
    static void Describe(Engine::TypeBuilder<AspectProfile>& type);

    Engine::CanvasScaling screenMatchMode = Engine::CanvasScaling::Blend;
    float match = 0.0f;
};

class CanvasScalerProfile final : public BaseCanvasProfile<AspectProfile> {
public:
    static void Describe(Engine::TypeBuilder<CanvasScalerProfile>& type);

protected:
    void OnApplyProfile(const AspectProfile& profile) override;
};

struct PositionProfile : CanvasProfile {
    static void Describe(Engine::TypeBuilder<PositionProfile>& type);

    Engine::Vector3 localPos;
};

class RectTransformProfile final : public BaseCanvasProfile<PositionProfile> {
public:
    static void Describe(Engine::TypeBuilder<RectTransformProfile>& type);

protected:
    void OnApplyProfile(const PositionProfile& profile) override;
};

struct TransformProfile : CanvasProfile {
    static void Describe(Engine::TypeBuilder<TransformProfile>& type);

    Engine::Vector3 localScale;
};

class TransformScaleProfile final : public BaseCanvasProfile<TransformProfile> {
public:
    static void Describe(Engine::TypeBuilder<TransformScaleProfile>& type);

protected:
    void OnApplyProfile(const TransformProfile& profile) override;
};

struct CanvasProfileBase {
    Engine::Vector2 screenSize;
    float aspectRatio = 0.0f;
    Engine::CanvasScaling screenMatchMode = Engine::CanvasScaling::Blend;
    float match = 0.0f;
};

/// Holds profiles for its canvas, and applies none.
class CanvasResolution : public Engine::Component {
public:
    Engine::Ref<Engine::Canvas> canvasScaler;
    Engine::List<CanvasProfileBase> profiles;

protected:
    void OnCreate() override;
};

class CanvasResolutionHorizontal final : public CanvasResolution {};

class CanvasResolutionVertical final : public CanvasResolution {
public:
    /// Makes one profile for each supported portrait screen.
    void CreateProfile();

    /// The profile of the shortest screen; null when there are none.
    const CanvasProfileBase* Short() const;
};

}  // namespace Pellum::Framework
