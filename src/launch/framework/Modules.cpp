#include "launch/framework/Modules.h"

#include "engine/ModuleTable.h"
#include "launch/framework/Csv.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Precedure.h"
#include "launch/framework/Profile.h"
#include "launch/framework/Queue.h"
#include "launch/framework/Timer.h"
#include "launch/framework/WorkQueue.h"
#include "launch/framework/net/HttpHelper.h"
#include "launch/framework/net/MessageBase.h"
#include "launch/framework/net/NetDispatcher.h"
#include "launch/framework/net/NetWork.h"

namespace rpg {

namespace {
struct Module {
    const char* path;
    void (*load)();
};
// In the launcher's load order: constants, iterator, events, timers, queues and the work queue,
// states, the CSV reader, the profiler and error reporter, the network system and packets, message
// records and their dispatch, then HTTP requests. Each may use the ones before it when it loads.
const Module kModules[] = {
    {"launch/framework/launch_define", &loadLaunchDefineModule},
    {"launch/framework/iterator", &loadIteratorModule},
    {"launch/framework/event", &loadEventModule},
    {"launch/framework/timer", &loadTimerModule},
    {"launch/framework/queue", &loadQueueModule},
    {"launch/framework/precedure", &loadPrecedureModule},
    {"launch/framework/csv", &loadCsvModule},
    {"launch/framework/profile", &loadProfileModule},
    {"launch/framework/net/network", &loadNetWorkModule},
    {"launch/framework/net/message", &loadMessageModule},
    {"launch/framework/net/dispatcher", &loadNetDispatcherModule},
    {"launch/framework/net/http_helper", &loadHttpHelperModule},
};
}  // namespace

void registerFrameworkModules(engine::ModuleTable& table) {
    for (const auto& m : kModules) table.add(m.path, m.load);
}

std::vector<std::string> frameworkModulePaths() {
    std::vector<std::string> paths;
    for (const auto& m : kModules) paths.emplace_back(m.path);
    return paths;
}

void loadFrameworkCore() {
    for (const auto& m : kModules) m.load();
}

void unloadFrameworkCore() {
    NetSystem::releaseInstance();
    MessageFactory::releaseInstance();
    HttpHelper_destory();
    ReportBug::releaseInstance();
    PrecedureManager::releaseInstance();
    Timer::releaseInstance();
    Clock::releaseInstance();
    EventManager::releaseInstance();
}

}  // namespace rpg
