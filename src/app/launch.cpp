#include "app/launch.h"

#include <cstdio>
#include <cstdlib>

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QLockFile>
#include <QStandardPaths>

#include "core/faults.h"
#include "core/log.h"
#include "core/version.h"

namespace jiaye {
namespace {

// Without a display Qt writes a page about its plugins and aborts.
void ExplainMissingDisplay(QtMsgType type, const QMessageLogContext&, const QString& message) {
  Log::Info(message.toStdString());
  if (type != QtFatalMsg) return;
  Log::Error("cannot open a window: no display is available");
  std::_Exit(EXIT_FAILURE);
}

void LogQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  (type == QtCriticalMsg || type == QtFatalMsg ? Log::Error : Log::Info)(message.toStdString());
}

int Play(Application::Program program, const QString& dataFolder, int argc, char** argv) {
  Application::CheckContent();
  Engine::Prepare();
  qInstallMessageHandler(ExplainMissingDisplay);
  const QGuiApplication qt(argc, argv);
  qInstallMessageHandler(LogQtMessage);

  // The sandbox saves nothing, so it may run beside a game. A folder that cannot be written does not stop the game
  // either: the first save tells the player.
  QLockFile lock(dataFolder + "/jiaye.lock");
  lock.setStaleLockTime(0);
  if (program == Application::Program::Game && QDir().mkpath(dataFolder) && !lock.tryLock() &&
      lock.error() == QLockFile::LockFailedError) {
    Fail("another copy of the game is using {}", dataFolder.toStdString());
  }
  Application application({.program = program, .dataFolder = dataFolder.toStdString()});
  return application.engine.Run();
}

}  // namespace

int Launch(Application::Program program, int argc, char** argv) {
  QCoreApplication::setApplicationName("jiaye");
  QGuiApplication::setDesktopFileName("jiaye");
  const QString standardFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);

  // The arguments are read before Qt's application object is made, so that asking for help needs no display.
  QCommandLineParser parser;
  parser.setApplicationDescription(program == Application::Program::Game ? "家业, a business game."
                                                                         : "The stock market of 家业, on its own.");
  parser.addOptions({{{"h", "help"}, "Show this help."},
                     {"version", "Show the version."},
                     {"data-dir", "Keep the saves and preferences in <dir>.", "dir", standardFolder},
                     {"verbose", "Write the development log to standard error."}});
  try {
    if (!parser.parse(QStringList(argv, argv + argc))) Fail("{} Try --help.", parser.errorText().toStdString());
    if (!parser.positionalArguments().isEmpty()) Fail("unexpected argument. Try --help.");
    if (parser.isSet("help")) {
      std::fputs(qPrintable(parser.helpText().replace("<executable_name>", QFileInfo(argv[0]).fileName())), stdout);
      return EXIT_SUCCESS;
    }
    if (parser.isSet("version")) {
      fmt::print("jiaye {}\n", AppVersion());
      return EXIT_SUCCESS;
    }
    Log::SetVerbose(parser.isSet("verbose"));
    return Play(program, QDir(parser.value("data-dir")).absolutePath(), argc, argv);
  } catch (const std::exception& error) {
    Log::Error(error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace jiaye
