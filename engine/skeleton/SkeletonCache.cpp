/*
 * Reads each pair of paths once and hands the same shared data to whoever asks again.
 */
#include "engine/skeleton/SkeletonCache.h"

#include "engine/skeleton/SkeletonData.h"

namespace engine {

std::shared_ptr<const SkeletonData> SkeletonCache::load(const std::string& json,
                                                        const std::string& atlas) {
    // A failed pair keeps its null entry, so it is not read again.
    const auto [entry, isNew] = loaded_.try_emplace({json, atlas});
    if (isNew) {
        if (std::optional<SkeletonData> data = SkeletonData::read(json, atlas)) {
            entry->second = std::make_shared<SkeletonData>(std::move(*data));
        }
    }
    return entry->second;
}

}  // namespace engine
