/*
 * Runs a Python script as a child process for as long as the object lives. The constructor blocks
 * until the script has printed its port, and the destructor kills it.
 */
#include "support/python_peer.h"

#include <QCoreApplication>
#include <QProcess>
#include <chrono>
#include <csignal>
#include <thread>

#include <gtest/gtest.h>

#include "support/test_files.h"

namespace korvel {

struct PythonPeer::Process {
    QProcess process;
};

PythonPeer::PythonPeer(const std::vector<std::string>& arguments, const std::map<std::string, std::string>& environment)
    : _process(std::make_unique<Process>()) {
    QProcess& peer = _process->process;
    auto variables = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : environment) {
        variables.insert(QString::fromStdString(name), QString::fromStdString(value));
    }
    peer.setProcessEnvironment(variables);
    peer.setProgram("/usr/bin/python3");
    QStringList list;
    // Only the first argument is a path under the tests: {"peer.py", "7"} becomes the full path of
    // peer.py, then "7" unchanged.
    for (const auto& argument : arguments) list << QString::fromStdString(list.empty() ? TestFile(argument) : argument);
    peer.setArguments(list);
    // Errors go straight to the test's own error stream, which leaves standard output to the port
    // line.
    peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    peer.start();
    if (!peer.waitForStarted(5000)) {
        ADD_FAILURE() << "cannot start /usr/bin/python3";
        return;
    }
    // Output can arrive in pieces, so this waits for a whole line. The ten seconds apply to each
    // wait, not to the sum.
    while (!peer.canReadLine() && peer.waitForReadyRead(10'000)) {
    }
    // Empty or non-numeric text gives 0, so one check covers a timeout, an early exit and a wrong
    // first line.
    _port = peer.readLine().trimmed().toInt();
    if (_port <= 0) ADD_FAILURE() << "the peer did not start; does tools/setup install its packages?";
}

PythonPeer::~PythonPeer() {
    QProcess& peer = _process->process;
    if (peer.state() == QProcess::NotRunning) return;
    ::kill(static_cast<pid_t>(peer.processId()), SIGKILL);
    // Waits until the killed process is gone before its QProcess is destroyed.
    peer.waitForFinished(5000);
}

void PythonPeer::PumpEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // The pause leaves the processor to the peer while a test calls this in a loop.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

}  // namespace korvel
