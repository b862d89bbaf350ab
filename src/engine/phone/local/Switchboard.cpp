/*
 * Holds the settings and service modes that the local providers consult, and delivers their
 * delayed answers. Settings and the permitted modes come from the phone's content document when
 * the system is built. Later queues an answer with its owner and due time, and Run, in the input
 * phase, delivers those whose time has passed.
 */
#include "engine/phone/local/Switchboard.h"

#include <nlohmann/json.hpp>
#include <random>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/base/Time.h"
#include "engine/phone/Device.h"
#include "engine/phone/LocalProviders.h"
#include "engine/reflection/ContentReader.h"
#include "engine/scene/content/Content.h"
#include "engine/storage/Preferences.h"

namespace Engine::Phone {

Switchboard::Switchboard() : System("phone", {Phase::Input}) {
    const Json& document = Content::Document("config/Phone");
    Settings = ReadJson<decltype(Settings)>(document.at("Settings"));
    KnownModes = ReadJson<decltype(KnownModes)>(document.at("Modes"));
    for (const auto& [service, modes] : KnownModes) {
        // The first mode listed for a service is its default, so no list may be empty. WasTold
        // stays false.
        Modes[service] = {modes.front()};
    }
}

void Switchboard::Later(const Object& owner, std::function<void()> answer, double seconds) {
    answers.push_back({owner, Time::ExactUnscaledNow() + seconds, std::move(answer)});
}

void Switchboard::Run(Phase) {
    // The queue is emptied before it is walked, so an answer may itself call Later without
    // disturbing the loop; what it adds waits for another run.
    for (Answer& answer : std::exchange(answers, {})) {
        if (answer.DueTime >= Time::ExactUnscaledNow()) {
            answers.push_back(std::move(answer));
            continue;
        }
        try {
            if (answer.Owner) {
                answer.Deliver();
            }
        } catch (const std::exception& error) {
            // Caught for each answer, so that one failure does not lose the rest; the failed
            // answer is not tried again.
            Log::Error("an answer from one of the phone's services failed: {}", error.what());
        }
    }
}

const std::string& Setting(const std::string& name) {
    const std::string* text = SystemOf<Switchboard>().Settings.Find(name);
    if (!text) {
        throw Error("content/config/Phone.json has no setting \"{}\"", name);
    }
    return *text;
}

void OverrideSetting(const std::string& name, std::string text) {
    SystemOf<Switchboard>().Settings.At(name) = std::move(text);
}

void SetMode(const std::string& service, const std::string& mode, double number) {
    Switchboard& switchboard = SystemOf<Switchboard>();
    const List<std::string>* known = switchboard.KnownModes.Find(service);
    if (!known) {
        throw Error("there is no service \"{}\"", service);
    }
    if (!known->Contains(mode)) {
        throw Error("\"{}\" knows the modes {}", service, Text::Join(*known, ", "));
    }
    switchboard.Modes[service] = {mode, number, true};
}

void SetModeUnlessTold(const std::string& service, const std::string& mode) {
    // SetMode marks the service as told, so a second call here for the same service changes
    // nothing.
    if (!SystemOf<Switchboard>().Modes.At(service).WasTold) {
        SetMode(service, mode);
    }
}

std::string InstallationId(const std::string& key) {
    if (!Preferences::Has(key)) {
        std::random_device random;
        // Padding each number to eight digits, as 255 to 000000ff, keeps the length at 32.
        Preferences::SetText(key, fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random()));
    }
    return Preferences::GetText(key);
}

}  // namespace Engine::Phone
