#pragma once

namespace fizz {

class Node;
class PrefabManager;
class StageObject;
struct StageLayout;

Node& BuildStageTemplate(Node& parent, const StageLayout& layout);

// The template of every stage of the content, and the pooled things that belong to stages.
void RegisterStageTemplates(PrefabManager& prefabs);

// Its pieces: land, water, decks and fences; and the props.
void BuildGround(Node& stage, const StageLayout& layout);
void BuildScenery(StageObject& stage, const StageLayout& layout);

} // namespace fizz
