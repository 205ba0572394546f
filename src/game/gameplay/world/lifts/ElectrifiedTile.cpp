#include "game/gameplay/world/lifts/ElectrifiedTile.h"

#include "foundation/Random.h"
#include "foundation/events/NotificationCenter.h"
#include "game/gameplay/GameplayEvents.h"
#include "game/gameplay/RunWorld.h"
#include "game/gameplay/animation/VSZAnimationCache.h"
#include "game/gameplay/world/coins/Coin.h"
#include "game/gameplay/world/coins/CoinCatcher.h"
#include "game/gameplay/world/level/ChildLayer.h"
#include "game/gameplay/world/lifts/LiftPlatform.h"
#include "game/gameplay/world/towers/Tower.h"
#include "game/shell/Manager.h"
#include "game/shell/resources/ImageResource.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/sound/SoundUtils.h"
#include "game/shell/utils/FolderUtils.h"
#include "orrery/actions/CCActionInstant.h"
#include "orrery/actions/CCActionInterval.h"
#include "orrery/sprites/CCSpriteFrame.h"
#include "orrery/sprites/CCSpriteFrameCache.h"

#include <cmath>

namespace pello {

namespace {
constexpr unsigned kNoSound = ~0u;

float unit() {
    return RunWorld::kUnitPixels * deviceScale;
}
} // namespace

ElectrifiedTile::~ElectrifiedTile() {
    fadeHum();
    dropAnimations();
    if (warning_) warning_->removeFromParentAndCleanup(true);
}

void ElectrifiedTile::initWithWidth(float width, bool power) {
    width_ = width;
    active_ = power;
    prefix_ = power ? "LiftHazardON" : "LiftHazardOFF";
    etAnims_.clear();
    etSoundId_ = 0;
    fadeDuration_ = fadeTime_ = 0;
    float u = unit();
    if (active_) {
        animWidth_ = kZapWidth * deviceScale;
        availableWidth_ = int(std::trunc(width - kLiveLeftUnits * u - kLiveRightUnits * u));
        int k = animWidth_ > 0 ? int(std::trunc(float(availableWidth_) / animWidth_)) : 0;
        VSZAnimationData* data = VSZAnimationCache::sharedVSZAnimationCache()->getAnimationDataForName(
            Utils::sharedResourcePath("groundZap.vsz"));
        auto* sfx =
            dynamic_cast<ImageResource*>(ResourceManager::sharedResourceManager()->getResource("SFX"));
        for (int i = 0; i < k && data; ++i) {
            Ref<VSZAnimationNode> zap = VSZAnimationNode::nodeWithAnimationData(data, false);
            if (!zap) break;
            if (sfx && sfx->texture()) zap->setTexture(sfx->texture());
            zap->stop();
            etAnims_.push_back(zap);
        }
    } else {
        // Without the frame the harmless tile is simply not drawn.
        if (CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("LiftHazardOFFSprite.png"))
            warning_ = CCSprite::spriteWithSpriteFrameName("LiftHazardOFFSprite.png");
    }
}

float ElectrifiedTile::calculateScaleX() {
    float r = float(double(Random::random()) / 1073741824.0 - 1.0);
    return r > 0 ? r + 1.0f : r - 1.0f;
}

void ElectrifiedTile::setRandomPositionAndScale(VSZAnimationNode* animation) {
    if (!animation) return;
    float u = unit();
    float sx = calculateScaleX();
    float sy = 0.5f + float(Random::unit());
    if (float(availableWidth_) < std::trunc(animWidth_ * std::fabs(sx)))
        sx = float(availableWidth_) / animWidth_;
    int free = int(std::trunc(float(availableWidth_) - animWidth_ * std::fabs(sx)));
    int offset = free > 0 ? int(Random::arc4random() % uint32_t(free)) : 0;
    float x = barPosition_.x + kLiveLeftUnits * u + float(offset);
    if (sx < 0) x += animWidth_ * std::fabs(sx);
    animation->setPosition(CGPointMake(x, barPosition_.y + 24.0f * deviceScale));
    animation->setScaleX(sx);
    animation->setScaleY(sy);
}

void ElectrifiedTile::setupPosition(CGPoint topLeft) {
    CCSpriteFrameCache* frames = CCSpriteFrameCache::sharedSpriteFrameCache();
    bar_.clear();
    for (const char* piece : {"Left.png", "Center.png", "Right.png"}) {
        Ref<CCSprite> sprite;
        if (frames->spriteFrameByName(prefix_ + piece))
            sprite = CCSprite::spriteWithSpriteFrameName(prefix_ + piece);
        bar_.push_back(sprite);
    }
    CCSpriteFrame* left = frames->spriteFrameByName(prefix_ + "Left.png");
    float height = left ? left->originalSizeInPixels().height : 0.0f;
    barSize_ = CGSizeMake(width_, height);
    leftBound_ = topLeft.x;
    rightBound_ = topLeft.x + width_;
    barPosition_ = CGPointMake(topLeft.x, topLeft.y - 1.75f * unit());
    // The ends keep their width; the centre stretches between them.
    float lw = bar_[0] ? bar_[0]->contentSize().width : 0.0f;
    float rw = bar_[2] ? bar_[2]->contentSize().width : 0.0f;
    for (std::size_t i = 0; i < bar_.size(); ++i) {
        if (!bar_[i]) continue;
        bar_[i]->setAnchorPoint(CGPointMake(0, 1));
        float x = barPosition_.x + (i == 0 ? 0.0f : i == 1 ? lw : width_ - rw);
        bar_[i]->setPosition(CGPointMake(x, barPosition_.y));
        if (i == 1 && bar_[i]->contentSize().width > 0)
            bar_[i]->setScaleX(std::max(0.0f, width_ - lw - rw) / bar_[i]->contentSize().width);
    }
    std::size_t count = etAnims_.size();
    for (std::size_t i = 0; i < count; ++i) {
        setRandomPositionAndScale(etAnims_[i].get());
        if (i > count / 2) {
            CGPoint p = etAnims_[i]->position();
            etAnims_[i]->setPosition(CGPointMake(p.x, p.y + 7.0f * deviceScale));
        }
    }
    if (warning_) {
        warning_->setAnchorPoint(CGPointMake(0, 1));
        warning_->setPosition(CGPointMake(barPosition_.x + barSize_.width / 2 - kLiveLeftUnits * unit(),
                                          barPosition_.y + barSize_.height));
    }
}

void ElectrifiedTile::addVisualsToTower(Tower* tower, int z) {
    if (!tower) return;
    for (const Ref<CCSprite>& sprite : bar_)
        if (sprite) tower->addPlatformVisual(sprite.get(), z);
    if (active_) {
        RunWorld* run = RunWorld::current();
        for (const Ref<VSZAnimationNode>& zap : etAnims_) {
            VSZAnimationNode* node = zap.get();
            node->runAction(
                CCSequence::actions({CCDelayTime::actionWithDuration(2.0f * float(Random::unit())).get(),
                                     CCCallBlock::actionWithBlock([node] { node->play(); }).get()})
                    .get());
            tower->addPlatformNode(node);
            if (run && run->frontLayer()) run->frontLayer()->addChild(node, 0);
        }
    } else if (warning_) {
        tower->addPlatformVisual(warning_.get(), z);
    }
    setPlatform(tower->platform());
}

bool ElectrifiedTile::isElectrifiedOnX(float x) const {
    float u = unit();
    return active_ && leftBound_ + kLiveLeftUnits * u <= x && x <= rightBound_ - kLiveRightUnits * u;
}

void ElectrifiedTile::setPlatform(LiftPlatform* lift) {
    platform_ = lift;
}

LiftPlatform* ElectrifiedTile::platform() const {
    return dynamic_cast<LiftPlatform*>(platform_.get());
}

float ElectrifiedTile::yPosition() const {
    LiftPlatform* lift = platform();
    return lift ? lift->position().y : 0.0f;
}

void ElectrifiedTile::updateTile() {
    if (!active_) return;
    RunWorld* run = RunWorld::current();
    CoinCatcher* runner = run ? coinCatcherFor(run->player()) : nullptr;
    if (!runner) return;
    float now = run->currentTime();
    float x = runner->visualPosition().x;
    if (etSoundId_ == 0) {
        if (rightBound_ - x - width_ <= 1024.0f * deviceScale) {
            etSoundId_ = SoundUtils::sharedSoundUtils()->playEffect("grazeETLoop", 0.0f, true);
            fadeDuration_ = Coin::fadeSecondsFor(rightBound_ - x, runner->horizontalVelocity());
            fadeTime_ = now;
            if (etSoundId_ != 0)
                SoundUtils::sharedSoundUtils()->fadeEffectVolumeTo(1.0f, etSoundId_, fadeDuration_);
            else
                etSoundId_ = kNoSound; // a silent machine: the hum counts as started
        }
        return;
    }
    // Faded out once: a fade action every later tick would only pile up.
    if (!humFadedOut_ && now - fadeTime_ >= fadeDuration_) {
        fadeHum();
        humFadedOut_ = true;
    }
}

void ElectrifiedTile::fadeHum() {
    if (etSoundId_ != 0 && etSoundId_ != kNoSound)
        SoundUtils::sharedSoundUtils()->fadeEffectVolumeTo(0.0f, etSoundId_, kHumFadeOut);
}

void ElectrifiedTile::dropAnimations() {
    for (const Ref<VSZAnimationNode>& zap : etAnims_) {
        zap->stop();
        zap->stopAllActions();
        zap->removeFromParentAndCleanup(true);
        zap->setDelegate(nullptr);
    }
}

void ElectrifiedTile::stopAllActions() {
    CCNode::stopAllActions();
    fadeHum();
    dropAnimations();
}

void ElectrifiedTile::removeFromParentAndCleanup(bool) {
    fadeHum();
    for (const Ref<VSZAnimationNode>& zap : etAnims_)
        zap->removeFromParentAndCleanup(true);
    CCNode::removeFromParentAndCleanup(true);
    // The tutorial's warning that follows the tile lets it go.
    if (!announcedEnd_) {
        announcedEnd_ = true;
        NotificationCenter::defaultCenter()->post(events::ET_DESTROYED, this);
    }
}

void ElectrifiedTile::cleanup() {
    stopAllActions();
    fadeHum();
    CCNode::cleanup();
}

} // namespace pello
