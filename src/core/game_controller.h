#pragma once

#include <map>
#include <string>

#include "core/language_lines.h"
#include "platform/scene/service.h"

/// A hint that the in-game menu can offer.
struct HintData {
    int id = 0;
    /// How long the player is left to puzzle before it is offered, in seconds.
    float duration = 0;
    /// The template that shows it.
    std::string path;
    /// The puzzle was solved. This lasts for the run.
    bool complete = false;
};

namespace ConfigData {

/// A robot's information card, in one language. An id of 0 means that there is no card.
struct Robot {
    int id = 0;
    std::string name;
    std::string company;
    std::string type;
    std::string usage;
};

}  // namespace ConfigData

/// The game's tables by id: texts in every language, and the resources, hints, effects and robot cards.
/// An unknown id gives an empty answer; that of a text, resource or effect is a content fault as well.
class GameController : public Service {
public:
    static GameController& Get() { return Use<GameController>(); }

    /// The text in the player's language.
    const std::string& GetContentByID(int contentID);
    bool HasContent(int contentID) const;
    /// The path of a template.
    const std::string& GetObjectFromResourceDic(int resourceID);
    /// The path of an effect's template.
    const std::string& GetEffectByID(int effectID);
    /// The same object for every caller and for the whole run, or null.
    HintData* GetHintByID(int hintID);
    /// The card in the player's language.
    ConfigData::Robot GetRobotByID(int robotID);

    /// Reads every row now, and reports those that are malformed or name no template.
    void Lint();

private:
    // Rows are read when first asked for, so that no scene waits for the other chapters' tables.
    std::map<int, LanguageLines> m_DialogueList;
    std::map<int, std::string> m_ResourceDic;
    std::map<int, HintData> m_HintDic;
    std::map<int, std::string> m_EffectDic;
    /// By robot × 100 + language.
    std::map<int, ConfigData::Robot> m_RobotDic;
};
