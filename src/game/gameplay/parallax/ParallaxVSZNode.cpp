/*
 * Draws a still mesh up to or from a vertical line. A cut only works out maxIndex_ and the side,
 * using triangle lists sorted in the preprocessing; makeDrawCallR() later draws that many
 * triangles from the front of the matching index list.
 */
#include "game/gameplay/parallax/ParallaxVSZNode.h"

#include "foundation/storage/Paths.h"
#include "game/shell/resources/ImageResource.h"
#include "game/shell/resources/ResourceManager.h"
#include "orrery/director/CCGL.h"
#include "orrery/textures/CCTextureCache.h"

#include <algorithm>

namespace pello {

Ref<ParallaxVSZNode>
ParallaxVSZNode::parallaxVSZNodeWithVSZPreprocessing(VSZParallaxPreProcessing* preprocessing) {
    return withPreprocessing<ParallaxVSZNode>(preprocessing);
}

bool ParallaxVSZNode::initWithVSZPreprocessing(VSZParallaxPreProcessing* preprocessing) {
    if (!preprocessing || !preprocessing->data()) return false;
    // Frame 0 only: the mesh holds still.
    playNewAnimationData(preprocessing->data());
    stop();
    preprocessing_ = preprocessing;
    const vsz_layout* layout = preprocessing->data()->layout();
    // A mesh without objects gets no texture here, yet the init succeeds.
    if (layout && !layout->objects.empty()) setTexture(textureForMeshNamed(layout->objects.front().name));
    hadCutBefore_ = false;
    maxIndex_ = 0;
    return true;
}

void ParallaxVSZNode::onEnter() {
    // Calls CCNode's version directly, passing over the one of VSZAnimationNode.
    CCNode::onEnter();
}

CCTexture2D* ParallaxVSZNode::textureForMeshNamed(const std::string& objectName) {
    if (!ResourceManager::isInitialized()) return nullptr;
    auto* image = dynamic_cast<ImageResource*>(
        ResourceManager::sharedResourceManager()->getResource(Paths::deletingPathExtension(objectName)));
    if (!image) return nullptr;
    if (image->isLoaded() && image->texture()) return image->texture();
    const std::string path = image->pathToPng();
    return path.empty() ? nullptr : CCTextureCache::sharedTextureCache()->addImage(path);
}

void ParallaxVSZNode::cutToTheLeftOf(float x) {
    const int32_t previous = maxIndex_;
    const bool hadCut = hadCutBefore_;
    // Cleared up front so that the early returns below leave nothing to draw.
    maxIndex_ = 0;
    cutToRight_ = false;
    hadCutBefore_ = true;
    if (!preprocessing_) return;
    const float d = x - position().x;
    if (d > width()) return;
    const auto& list = preprocessing_->rightToLeft();
    const int32_t n = int32_t(list.size());
    if (d < 0) {
        maxIndex_ = n;
        return;
    }
    // The list runs from the rightmost right end down, so the triangles to keep form a prefix.
    // Right ends 90, 70, 40, 10 and d 50 give a count of 2; at d 30 the walk resumes at 2 and
    // stops at 3.
    auto reaches = [&](int32_t i) { return preprocessing_->vertexX(list[std::size_t(i)]->index[2]) >= d; };
    int32_t i = hadCut ? std::max(previous, 0) : 0;
    while (i < n && reaches(i))
        ++i;
    // A walk that hits the end, as one resumed from a full count does at once, is repeated from
    // the front.
    if (i >= n) {
        i = 0;
        while (i < n && reaches(i))
            ++i;
    }
    maxIndex_ = i;
}

void ParallaxVSZNode::cutToTheRightOf(float x) {
    const int32_t previous = maxIndex_;
    const bool hadCut = hadCutBefore_;
    maxIndex_ = 0;
    cutToRight_ = true;
    hadCutBefore_ = true;
    if (!preprocessing_) return;
    const float d = x - position().x;
    if (d < 0) return;
    const auto& list = preprocessing_->leftToRight();
    const int32_t n = int32_t(list.size());
    if (d > width()) {
        maxIndex_ = n;
        return;
    }
    auto startsRightOfCut = [&](int32_t i) {
        return preprocessing_->vertexX(list[std::size_t(i)]->index[0]) >= d;
    };
    // Here i is the last triangle to keep, tried from the back. Left ends 0, 20, 60, 80 and d 50
    // leave i at 1, a count of 2. A resumed walk starts one triangle beyond the previous count,
    // limited to the last index.
    int32_t i = hadCut ? (previous == n ? n - 1 : std::min(previous, n - 1)) : n - 1;
    while (i >= 0 && startsRightOfCut(i))
        --i;
    // Resuming from a count of -1 lands here too, and the whole list is tried again.
    if (i < 0 && hadCut) {
        i = n - 1;
        while (i >= 0 && startsRightOfCut(i))
            --i;
    }
    maxIndex_ = i < 0 ? -1 : i + 1;
}

void ParallaxVSZNode::makeDrawCallR(uint32_t o) {
    // Only the first object's triangles are sorted; the indices suit no other object's positions.
    if (o != 0 || !preprocessing_ || maxIndex_ <= 0) return;
    const uint16_t* indices =
        cutToRight_ ? preprocessing_->leftToRightIndexes() : preprocessing_->rightToLeftIndexes();
    // Three indices make a triangle, so a count of 2 draws the first 6.
    ccDrawElements(GL_TRIANGLES, GLsizei(3 * maxIndex_), GL_UNSIGNED_SHORT, indices);
}

} // namespace pello
