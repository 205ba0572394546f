#pragma once
// What the particle tests share: random draws scripted by their value in [-1, 1), an emitter that
// records what it hands to its renderer, and base64 text of gzip-compressed bytes.
#include "foundation/Random.h"
#include "orrery/extras/particles/CCParticleSystem.h"

#include <zlib.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Answers random() values that scale to the given r in [-1, 1) (r = random() * 2^-30 - 1), then 0.
class ScriptedRandom : public RandomSource {
  public:
    explicit ScriptedRandom(std::vector<float> terms) : terms_(std::move(terms)) {}
    long nextRandom() override {
        ++draws;
        if (next_ >= terms_.size()) return 1L << 30; // r = 0
        return static_cast<long>((double(terms_[next_++]) + 1.0) * double(1L << 30));
    }
    uint32_t nextArc4() override { return 0; }
    int draws = 0;

  private:
    std::vector<float> terms_;
    std::size_t next_ = 0;
};

inline std::shared_ptr<ScriptedRandom> scriptRandom(std::vector<float> terms) {
    auto source = std::make_shared<ScriptedRandom>(std::move(terms));
    Random::setSource(source);
    return source;
}

// An emitter without a renderer that keeps the drawing positions of its last update.
class RecordingEmitter : public CCParticleSystem {
  public:
    static Ref<RecordingEmitter> make(uint32_t count) {
        auto emitter = makeRef<RecordingEmitter>();
        if (!emitter->initWithTotalParticles(count)) return nullptr;
        return emitter;
    }
    void updateQuadWithParticle(sCCParticle* particle, CGPoint newPosition) override {
        drawn.push_back(newPosition);
    }
    void postStep() override { ++postSteps; }
    void update(float dt) override {
        drawn.clear();
        CCParticleSystem::update(dt);
    }
    std::vector<CGPoint> drawn;
    int postSteps = 0;
};

inline std::string base64Encode(const std::vector<uint8_t>& bytes) {
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t group = uint32_t(bytes[i]) << 16;
        if (i + 1 < bytes.size()) group |= uint32_t(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) group |= bytes[i + 2];
        text += alphabet[(group >> 18) & 63];
        text += alphabet[(group >> 12) & 63];
        text += i + 1 < bytes.size() ? alphabet[(group >> 6) & 63] : '=';
        text += i + 2 < bytes.size() ? alphabet[group & 63] : '=';
        // Line breaks as editors write them: the reader skips them.
        if (i % 57 == 54) text += "\n";
    }
    return text;
}

inline std::vector<uint8_t> gzipBytes(const std::vector<uint8_t>& bytes) {
    z_stream stream{};
    deflateInit2(&stream, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    std::vector<uint8_t> out(deflateBound(&stream, uLong(bytes.size())) + 32);
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = uInt(bytes.size());
    stream.next_out = out.data();
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}
