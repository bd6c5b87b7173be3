// The game's synthesised sound set: every sound is heard, none clips, loops join without a jump,
// and every name a scene asks for is in the set.
#include "content/sound_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "audio/audio_manager.h"

using platform::AudioClip;

TEST(SoundSet, EverySoundIsHeardDoesNotClipAndLoopsJoinWithoutAJump) {
    for (const content::SoundSpec& spec : content::SoundSetSpecs()) {
        SCOPED_TRACE(spec.name);
        const AudioClip* clip = content::SoundClip(spec.name).get();
        ASSERT_TRUE(clip);
        const int n = clip->frames();
        ASSERT_GT(n, clip->sampleRate / 10);
        double energy = 0;
        float peak = 0;
        std::vector<float> steps;
        steps.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            const float v = clip->Sample(i);
            energy += static_cast<double>(v) * v;
            peak = std::max(peak, std::fabs(v));
            if (i > 0) steps.push_back(std::fabs(v - clip->Sample(i - 1)));
        }
        EXPECT_GT(std::sqrt(energy / n), 0.03) << "too quiet";
        EXPECT_LT(peak, 0.95f) << "clips";
        if (!spec.loop) {
            // One-shots end in silence rather than cut off mid-wave.
            EXPECT_LT(std::fabs(clip->Sample(n - 1)), 0.05f);
            continue;
        }
        // The seam, end to start, is no bigger a step than the loop's own large ones.
        std::sort(steps.begin(), steps.end());
        const float typical = steps[steps.size() * 999 / 1000];
        const float seam = std::fabs(clip->Sample(0) - clip->Sample(n - 1));
        EXPECT_LE(seam, typical) << "seam " << seam << " vs " << typical;
    }
}

TEST(SoundSet, HoldsEveryNameTheScenesAskFor) {
    std::set<std::string> sounds, musics;
    for (const content::SoundSpec& s : content::SoundSetSpecs())
        (s.music ? musics : sounds).insert(s.name);
    for (const char* name : {"Ding1", "Ding2", "Win", "Loose", "CollectingCash", "FillMilk",
                             "MixCheese", "DeliveryTruck", "TractorWorking", "UpgradeAndUnlock",
                             "Pop", "Birds"})
        EXPECT_TRUE(sounds.count(name)) << name;
    for (const char* name : {"FarmMusic", "LevelMusic"}) EXPECT_TRUE(musics.count(name)) << name;
    // Small enough to keep in memory on a phone: under 1.5 MB of 16-bit PCM.
    EXPECT_LT(content::SoundSetBytes(), 1500u * 1024u);
}
