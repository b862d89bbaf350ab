/*
 * Runs a message feed in two stages. Registering takes a label from the pool, fills it in and
 * queues it hidden; the frame update later shows queued lines one at a time, spaced by a minimum
 * gap. A shown line leaves either when its own timer runs out or when the count reaches the limit,
 * and both ways end in the same removal, which returns the label to the pool. While the start
 * position is inactive no line is shown or pushed out, though messages can still be queued.
 */
#include "game/pickups/feed/InGameLogManager.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "game/core/CoreLinks.h"
#include "game/core/pools/PoolManager.h"

using namespace Engine;

namespace Game {

namespace {

struct MessagePreset {
    const char* Format;
    Color Tint;
};

// Each message type has an entry, and a new one needs its own. The text replaces {0}: `Money` with
// 120 reads "120 money", `HealthPack` with 20 reads "+20HP".
MessagePreset PresetOf(MessageType type) {
    static const OrderedMap<MessageType, MessagePreset> presets{
        {MessageType::Money, {"{0} money", {0.8f, 1.0f, 0.8f}}},
        {MessageType::HealthPack, {"+{0}HP", {1.0f, 0.8f, 0.8f}}},
        {MessageType::Item, {"{0}", {0.7f, 0.4f, 0.7f}}},
        {MessageType::Bullets, {"{0} ammo", {0.8f, 0.8f, 0.8f}}},
        {MessageType::QuestItem, {"{0}", {0.8f, 0.8f, 1.0f}}},
        {MessageType::QuestStart, {"'{0}' starting.", {1.0f, 1.0f, 0.8f}}},
        {MessageType::QuestFinished, {"'{0}' complete!", {1.0f, 1.0f, 0.8f}}},
        {MessageType::QuestFailed, {"'{0}' failed!", {1.0f, 0.0f, 0.0f}}},
        {MessageType::SitInCar, {"{0}", {1.0f, 0.8f, 0.1f}}},
        {MessageType::AddQuestTime, {"+{0} seconds", {1.0f, 0.5f, 0.5f}}},
        {MessageType::RadioName, {"{0}", {0.0f, 0.5f, 1.0f}}},
        {MessageType::Enegry, {"+{0} enegry", {1.0f, 0.5f, 1.0f}}},
        {MessageType::Experience, {"+{0} EXP", {0.0f, 0.8f, 0.0f}}},
        {MessageType::Gems, {"+{0} Gems", {1.0f, 1.0f, 1.0f}}},
        {MessageType::Collect, {"+{0}", {1.0f, 1.0f, 1.0f}}},
        {MessageType::NegativeMoney, {"{0} money", {1.0f, 0.0f, 0.0f}}},
    };
    return presets.At(type);
}

const bool isFeedLinked = CoreLinks::Register([](CoreLinks& links) {
    links.RadioStationTuned.Connect([](const std::string& station) {
        // `Instance` throws without a feed, so a station tuned while there is none must be dropped
        // here.
        if (InGameLogManager::HasInstance()) {
            InGameLogManager::Instance()->RegisterNewMessage(MessageType::RadioName, station);
        }
    });
});

}  // namespace

void InGameLogManager::Describe(TypeBuilder<InGameLogManager>& type) {
    type.Priority(Priority::Managers);
    type.Field("TextSample", &InGameLogManager::TextSample);
    type.Field("InGameLogPanel", &InGameLogManager::InGameLogPanel);
    type.Field("StartTextPosition", &InGameLogManager::StartTextPosition);
    type.Field("MaxMessageCount", &InGameLogManager::MaxMessageCount);
    type.Field("StartedShowTime", &InGameLogManager::StartedShowTime);
    type.Field("MessageLifeTime", &InGameLogManager::MessageLifeTime);
    type.Property("ShownTexts", &InGameLogManager::ShownTexts);
    type.Property("LogFree", &InGameLogManager::LogFree);
    type.Method("RegisterNewMessage", &InGameLogManager::RegisterNewMessage);
}
REGISTER_CLASS(InGameLogManager);

Ref<InGameLogManager> InGameLogManager::Instance() {
    if (!instance) {
        throw Error("InGameLogManager is not initialized");
    }
    return instance;
}

void InGameLogManager::OnCreate() {
    instance = this;
}

void InGameLogManager::RegisterNewMessage(MessageType type, const std::string& text) {
    const MessagePreset preset = PresetOf(type);
    const Ref<Label> line = PoolManager::Instance()->GetFromPool(TextSample);
    line->GetTransform().SetParent(InGameLogPanel, Keep::LocalPose);
    line->GetTransform().SetLocalScale(Vector3::One);
    // The wording is picked at run time, so fmt's compile-time check of format strings has to be
    // bypassed with `runtime`.
    line->SetText(fmt::format(fmt::runtime(preset.Format), text));
    line->Color = preset.Tint;
    line->GetObject().SetActive(false);
    messageStack.push_back(line);
}

bool InGameLogManager::LogFree() const {
    // The last time starts at minus infinity, so the first line does not wait.
    return Time::Now() - lastMessageShowedTime > StartedShowTime;
}

List<std::string> InGameLogManager::ShownTexts() const {
    List<std::string> texts;
    for (const ShownLine& shown : showedMessage) {
        texts.push_back(shown.Line->Text());
    }
    return texts;
}

void InGameLogManager::OnFrame() {
    if (!StartTextPosition->GetObject().IsActive()) {
        return;
    }
    if (!messageStack.empty() && LogFree()) {
        ShowOldestQueued();
    }
    // With a limit of 4, the fourth line pushes out the first in the same frame and three remain.
    // The empty check keeps `front` from being called on an empty list when the limit is zero or
    // less.
    if (!showedMessage.empty() && showedMessage.Count() >= MaxMessageCount) {
        // Without this the timer would fire later and return the label again, perhaps while it
        // already shows another message.
        showedMessage.front().Removal.Stop();
        RemoveMessageImmediate(showedMessage.front().Line);
    }
}

void InGameLogManager::ShowOldestQueued() {
    const Ref<Label> line = messageStack.front();
    messageStack.RemoveAt(0);
    line->GetWidget().SetPosition(StartTextPosition->Position());
    line->GetObject().SetActive(true);
    // The pool hands out only lines that are neither queued nor shown, so this guards against a second removal
    // routine for one line, which would return it to the pool twice.
    if (showedMessage.FindIf([&](const ShownLine& shown) { return shown.Line == line; }) != nullptr) {
        Log::Warning("InGameLogManager: Unexpected logic, skipping message: {}", line->Text());
        return;
    }
    // The timer is kept with the line so that an early removal can stop it.
    showedMessage.push_back({line, StartRoutine(RemoveLater(line))});
    lastMessageShowedTime = Time::Now();
}

Routine InGameLogManager::RemoveLater(Ref<Label> line) {
    co_await Seconds(MessageLifeTime);
    RemoveMessageImmediate(line);
}

void InGameLogManager::RemoveMessageImmediate(Ref<Label> line) {
    // The entry goes before the label does, so that a label back in the pool is not still listed
    // as shown.
    showedMessage.RemoveIf([&](const ShownLine& shown) { return shown.Line == line; });
    PoolManager::Instance()->ReturnToPool(line);
}

}  // namespace Game
