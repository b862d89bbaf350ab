#pragma once

#include <array>
#include <string>

namespace Game::GlobalComponent::Variants {

/// A new table of the regular expressions that the processor benchmark works on.
inline std::array<std::string, 9> variantsCopy() {
    return {
        "agggtaaa|tttaccct",         "[cgt]gggtaaa|tttaccc[acg]", "a[act]ggtaaa|tttacc[agt]t",
        "ag[act]gtaaa|tttac[agt]ct", "agg[act]taaa|ttta[agt]cct", "aggg[acg]aaa|ttt[cgt]ccct",
        "agggt[cgt]aa|tt[acg]accct", "agggta[cgt]a|t[acg]taccct", "agggtaa[cgt]|[acg]ttaccct",
    };
}

}  // namespace Game::GlobalComponent::Variants
