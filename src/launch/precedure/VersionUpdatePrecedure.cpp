#include "launch/precedure/VersionUpdatePrecedure.h"

#include "launch/framework/WorkQueue.h"

namespace rpg {

void VersionUpdatePrecedure::init(Args&) {}
void VersionUpdatePrecedure::destory() {}
void VersionUpdatePrecedure::onActive(int) {}
void VersionUpdatePrecedure::onHttpResponse(const std::string&, std::istream&, const Value&) {}
void VersionUpdatePrecedure::onHttpError(const std::string&, int, const Value&) {}
void VersionUpdatePrecedure::startDefineResource() {}
void VersionUpdatePrecedure::onStartDownload() {}
void VersionUpdatePrecedure::doDownload() {}
void VersionUpdatePrecedure::onFinishDownload() {}
void VersionUpdatePrecedure::finish() {}
void VersionUpdatePrecedure::setProgress(double, const std::string&) {}

void loadVersionUpdatePrecedureModule() { VersionUpdatePrecedure::define(BasePrecedure::Class()); }

}  // namespace rpg
