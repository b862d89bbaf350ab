/*
 * Gives each distinct channel a number, counting from 0 in the order of first request, and finds
 * the channel again by it.
 */
#include "engine/animation/clips/ClipChannel.h"

#include <map>

#include "engine/base/List.h"

namespace Engine {

namespace {

struct ChannelTable {
    std::map<ClipChannel, int> Numbers;
    List<const ClipChannel*> Channels;
};

ChannelTable& Table() {
    static ChannelTable table;
    return table;
}

}  // namespace

int ClipChannel::Number() const {
    const auto [entry, isNew] = Table().Numbers.try_emplace(*this, Table().Channels.Count());
    if (isNew) {
        // A std::map never moves its keys, so this pointer holds while more channels are added.
        Table().Channels.push_back(&entry->first);
    }
    return entry->second;
}

const ClipChannel& ClipChannel::WithNumber(int number) {
    return *Table().Channels[number];
}

}  // namespace Engine
