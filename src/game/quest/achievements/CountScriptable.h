#pragma once

#include "engine/scene/DataAsset.h"

namespace Game::Quests {

/// What a red-dot badge counts.
class CountScriptable : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<CountScriptable>& type);

    float updateDelay = 1.0f;  ///< seconds between two looks

    virtual bool NeedShow() const { return Count() > 0; }
    virtual std::string GetValue() const { return std::to_string(Count()); }

protected:
    virtual int Count() const = 0;
};

/// The achievements that are not yet done.
class AchievmentCount final : public CountScriptable {
protected:
    int Count() const override;
};

/// The active quests.
class QuestCount final : public CountScriptable {
protected:
    int Count() const override;
};

}  // namespace Game::Quests
