#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

namespace engine {
class Button;
class Image;
class Particles;
class Sprite;
class Text;
} // namespace engine
class BossNameShowEvent;
class EventGoal;
class FlowerRotate;
class Items;

/// The end of the squid invasion. The floor rises with the challenge's own chest; the first time, the three
/// squids' swarm dances round the hero, makes an offer that cannot be refused, and rains treasure before the stage
/// chest. Later clears go from that chest straight to the clear screen.
class SquidCutScene : public Component {
public:
    Ref<Particles> chestEffect;
    /// The middle floor rises when the fight ends, the side floors before the rain.
    Ref<Transform> CenterMap, SideMap;
    Ref<EventGoal> Chest;
    Sound EndMusic, bonusTimeMusicB;
    Ref<Text> DialogueText;
    Ref<Image> DialogueTriangle;
    List<std::string> Dialogues;
    int DialNumber = 0;
    /// The three rings of the swarm.
    List<Ref<FlowerRotate>> FlowerRotates;
    Ref<Object> Question;
    /// Squashed at each of the first lines.
    List<Ref<Sprite>> Squids;
    Ref<Button> NoButton;
    Ref<Image> NoImage;
    Ref<Text> NoText;
    Ref<BossNameShowEvent> NameEvent;
    /// The rain falls above one of these, picked at random for each item.
    List<Ref<Transform>> RewardCenters;
    List<Template<Items>> Treasures, Foods;
    /// The share of its speed that a raining item keeps on a bounce.
    float BouncyMaterial = 0.8f;

    /// The lines that the cues of the two stories count on: the first cues lines 0 to 11, the second leaves 1 and 2.
    static constexpr int first_story_lines = 12, second_story_lines = 4;

    void EndFight();
    void GetChest();
    void ClickYes();
    void ClickNo();

private:
    Routine ChestShowing();
    Routine ShowCutScene();
    Routine ReadyBonusTime();
    Routine BonusTime();
    void TurnRings(std::array<float, 3> degrees, float time);

    bool answered_ = false;
};
