/*
 * Fetches the current time from a server and turns the reply into a local `DateTime`. A request
 * goes over HTTP when the settings hold an address for it, and otherwise through the phone's own
 * service. Both routes end in the same reply handler, which parses the text and calls the caller's
 * function if a time came out.
 */
#include "game/services/time/ServerTime.h"

#include "engine/network/HttpRequest.h"
#include "engine/phone/Device.h"
#include "engine/reflection/mapping/JsonMappers.h"
#include "engine/scene/Essentials.h"
#include "game/services/time/DataMaster.h"

using namespace Engine;

namespace Game {

namespace {

struct RequestPrototype {
    static void Describe(TypeBuilder<RequestPrototype>& type) {
        type.Field("code", &RequestPrototype::code);
        type.Field("message", &RequestPrototype::message);
    }

    int code = 0;
    // Optional, so that a reply without this field can be told from one that holds 0.
    std::optional<std::int64_t> message;  ///< Unix milliseconds
};

using ReplyHandler = std::function<void(std::optional<std::string>)>;

// The handler is taken by value because the routine is suspended while it waits, and a reference
// might not survive until the answer.
Routine FetchServerTime(ReplyHandler onReply) {
    const List<HttpHeader> headers{{"Auth-Token", Phone::Setting("TimeToken")}};
    HttpRequest request(Phone::Setting("TimeUrl"), headers);
    co_await Until([&] { return request.IsDone(); });
    onReply(request.Response().Succeeded() ? std::optional(request.Response().Body) : std::nullopt);
}

}  // namespace

std::optional<DateTime> ReadServerTime(std::string_view reply) {
    RequestPrototype fields;
    try {
        PlainJson::Read(reply, ValueOf(fields));
    } catch (const std::exception& error) {
        // An unreadable reply counts as no answer: it is logged, and the exception does not reach
        // the caller.
        Log::Warning("The time server's reply cannot be read: {}", error.what());
        return std::nullopt;
    }
    if (!fields.message) {
        return std::nullopt;
    }
    return DataMaster::UnixTimeStampToDateTime(static_cast<double>(*fields.message));
}

RoutineHandle RequestServerTime(Component& owner, std::function<void(DateTime)> onTime) {
    const ReplyHandler onReply = [onTime](std::optional<std::string> reply) {
        if (const std::optional<DateTime> time = reply ? ReadServerTime(*reply) : std::nullopt) {
            onTime(*time);
        }
    };
    if (!Phone::Setting("TimeUrl").empty()) {
        return owner.StartRoutine(FetchServerTime(onReply));
    }
    Phone::ServerTime().Request(Phone::Setting("TimeToken"), owner, onReply);
    return {};
}

}  // namespace Game
