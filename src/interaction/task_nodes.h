#pragma once
/// The story's memory. Tasks last for one visit to a scene; only the checkpoint is stored. They share one scale:
/// reaching checkpoint n means that the tasks 1 to n − 1 are complete.

#include "platform/trees/node.h"

/// Opens a chapter's story. It succeeds when the chapter is played from its beginning; when it is resumed, it marks
/// the tasks before the checkpoint complete and fails.
class JudgeSavePoint : public Node {
public:
    int sceneID = 0;
    SETTINGS(Node, sceneID)

private:
    Status Tick() override;
};

/// Succeeds if the chapter is being resumed from this checkpoint, and only the first time it is asked.
class SavePointOnce : public Node {
public:
    int savePointID = 0;
    SETTINGS(Node, savePointID)

private:
    Status Tick() override;

    bool m_Execute = false;
};

class TaskComplete : public Node {
public:
    int TaskID = 0;
    SETTINGS(Node, TaskID)

private:
    Status Tick() override;
};

/// Records a task. It *fails* when that is news, and succeeds when the list already said so.
class CompleteTask : public Node {
public:
    int taskID = 0;
    bool complete = true;
    SETTINGS(Node, taskID, complete)

private:
    Status Tick() override;
};

class RandomExecute : public Node {
public:
    float probability = 0;
    SETTINGS(Node, probability)

private:
    Status Tick() override;
};

class ReturnSuccess : public Node {
    Status Tick() override { return Status::Success; }
};
