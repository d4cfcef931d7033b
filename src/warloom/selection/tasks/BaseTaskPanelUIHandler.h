/*
 * Gives a panel its services and a supply of elements that are reused instead of destroyed. A
 * derived panel owns one or more lists and passes them in; this class keeps none itself. An
 * element's enabled flag is the only record of whether it is in use: Create adds a disabled one,
 * Reload on it claims it, and DisableAll frees the whole list again.
 */
#pragma once

#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/selection/contracts/ISelectionManager.h"
#include "warloom/selection/contracts/ITaskUI.h"

namespace Warloom {

/// A panel that pools elements for records of type T. It never destroys one.
template <class T> class BaseTaskPanelUIHandler : public virtual IPostRunGameService {
public:
    static void Describe(Engine::Class<BaseTaskPanelUIHandler>& type) {
        type.template Base<Engine::Component>();
        type.Field("taskUITemplate", &BaseTaskPanelUIHandler::taskUITemplate);
    }

    void Init(IGameManager& manager) override {
        gameMgr = &manager;
        logger = manager.GetService<IGameLoggingService>();
        selectionMgr = manager.GetService<ISelectionManager>();
        globalEvent = manager.GetService<IGlobalEventPublisher>();
        // OnInit runs only with a valid template, so a panel without one never gets as far as
        // creating elements or whatever else its OnInit sets up.
        if (logger->RequireValid(taskUITemplate,
                                 Format("[{0}] The 'Task UI Prefab' Field must be assigned!", ClassName()),
                                 this)) {
            OnInit();
        }
    }

protected:
    using TaskList = std::vector<Ref<ITaskUI<T>>>;

    virtual void OnInit() = 0;

    /// Appends a new, disabled element to the list.
    ITaskUI<T>& Create(TaskList& taskList, SceneObject* taskParent,
                       const ITaskUI<T>* alternativeTemplate = nullptr) {
        ITaskUI<T>& task =
            Engine::Instantiate(alternativeTemplate ? *alternativeTemplate : *taskUITemplate, taskParent);
        task.Object().SetLocalScale(Vector3(1));
        // Init has to come before any Reload, as it hands the element its services and this panel
        // as owner. In BaseBareTaskUI it ends with Disable, which is why the new element counts as
        // free.
        task.Init(*gameMgr, *this);
        taskList.emplace_back(&task);
        return task;
    }

    /// The first disabled element of the list, or else a new one.
    ITaskUI<T>& TakeFree(TaskList& taskList, SceneObject* taskParent,
                         const ITaskUI<T>* alternativeTemplate = nullptr) {
        // Taking an element does not mark it: two calls without a Reload in between return the
        // same one. The alternative template matters only when nothing is free and a new element
        // is made.
        const auto free = std::ranges::find_if(taskList, [](const auto& task) { return !task->IsEnabled(); });
        return free != taskList.end() ? **free : Create(taskList, taskParent, alternativeTemplate);
    }

    static void DisableAll(const TaskList& taskList) {
        for (const auto& task : taskList) {
            if (task->IsEnabled()) {
                task->Disable();
            }
        }
    }

    IGameManager* gameMgr = nullptr;
    IGameLoggingService* logger = nullptr;
    ISelectionManager* selectionMgr = nullptr;
    IGlobalEventPublisher* globalEvent = nullptr;

private:
    Ref<ITaskUI<T>> taskUITemplate;
};

} // namespace Warloom
