/*
 * Checks how long particles count as playing, both for a burst that ends by itself and for a loop
 * that is stopped.
 */
#include "Engine/Animation/Particles.h"

#include "Support/EngineTest.h"

namespace fizz {

using ParticlesTest = test::EngineTest;

TEST_F(ParticlesTest, PlayFromEveryActivationUntilTheLastHasGone)
{
    // The burst starts at 0.5 and lives for 1, so it is gone at 1.5 seconds, between the checks at
    // 1.4 and 1.6.
    auto& puff = Root().AddChild("Puff").Add<Particles>(std::vector<Emitter>{{.delay = 0.5f, .burst = 3, .life = 1}});
    auto& aura = Root().AddChild("Aura").Add<Particles>(std::vector<Emitter>{{.perSecond = 5, .loops = true}});
    for (int round = 0; round < 2; ++round) {
        puff.node().SetActive(true);
        StepFor(1.4f);
        EXPECT_TRUE(puff.IsPlaying());
        StepFor(0.2f);
        EXPECT_FALSE(puff.IsPlaying());
        puff.node().SetActive(false);
    }

    aura.Stop();
    // Stop ends the emission, but particles already in the air live on.
    EXPECT_TRUE(aura.IsPlaying());
    StepFor(1.1f);
    EXPECT_FALSE(aura.IsPlaying());
}

} // namespace fizz
