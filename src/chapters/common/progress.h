#pragma once
/// Storing how far the player has come. Each of these saves at once.

#include <string_view>

/// A reload resumes the chapter from here.
void StoreCheckpoint(int savePoint);

struct ChapterEnd {
    /// The chapter that "continue" leads to from now on.
    int nextSceneID = 0;
    /// The chapter list is unlocked at least this far.
    int unlocks = 0;
};

/// Stores that the next chapter begins, forgets this scene, and loads the other.
void EndChapter(ChapterEnd end, std::string_view scene);
void EndChapter(ChapterEnd end, int sceneIndex);
/// The same by way of the empty scene "JumpToScene", which leads on to `scene`: the old chapter is wholly gone before
/// the next one is built.
void EndChapterThroughRelay(ChapterEnd end, std::string_view scene);

/// Forgets this scene and loads the other, and stores nothing.
void LeaveFor(std::string_view scene);
void LeaveFor(int sceneIndex);
