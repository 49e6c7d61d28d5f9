/*
 * Replaces the moved spans and reports each replacement, clearing included, to changes_.
 */
#include "viewer/moved_nodes.h"

namespace virelap {

void MovedNodes::Set(NodeSpans spans) {
    spans_ = std::move(spans);
    if (changes_ != nullptr) changes_->Changed();
}

void MovedNodes::Clear() {
    Set({});
}

}  // namespace virelap
