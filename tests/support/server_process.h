/*
 * Runs the server program as a child process and kills it when the owning object goes. The
 * constructor blocks until the child has printed its first line, whose last word becomes the URL,
 * or has closed its output. One-shot operator commands take the same path through Spawn but are
 * waited for instead of killed. A helper makes a certificate and key with the openssl command.
 */
#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/strings.h"

namespace pitwall {

/// A real `pitwall-server` on a free loopback port, for as long as this object lives.
class ServerProcess {
 public:
  explicit ServerProcess(const std::filesystem::path& dataFolder, std::vector<std::string> options = {}) {
    // With port 0 the system picks the port, so the address is known only from what the server
    // prints.
    options.insert(options.end(), {"--port", "0"});
    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("Out of pipes");
    _id = Spawn(dataFolder, std::move(options), output[1]);
    // The parent must give up its copy of the write end. Otherwise a child that dies without
    // printing would never bring the read below to an end of file.
    close(output[1]);
    std::string line;
    // Reading single bytes stops right at the line break; an end of file or an error ends the loop
    // too.
    for (char c = 0; read(output[0], &c, 1) == 1 && c != '\n';) line += c;
    close(output[0]);
    if (line.empty()) throw std::runtime_error("pitwall-server did not start");
    _url = Words(line).back();
  }
  ~ServerProcess() {
    // SIGKILL cannot be caught, so the wait that follows is sure to end; the wait also keeps the
    // child from staying behind as a zombie.
    kill(_id, SIGKILL);
    waitpid(_id, nullptr, 0);
  }
  // A copy would kill and wait for the same process a second time.
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  const std::string& Url() const { return _url; }

  /// Runs an operator's subcommand, and says whether it succeeded.
  static bool Operate(const std::filesystem::path& dataFolder, std::vector<std::string> command) {
    // The -1 keeps a failed wait from looking like success. A raw status of 0 means a normal exit
    // with code 0, so death by a signal counts as failure.
    int status = -1;
    waitpid(Spawn(dataFolder, std::move(command), STDOUT_FILENO), &status, 0);
    return status == 0;
  }

 private:
  static pid_t Spawn(const std::filesystem::path& dataFolder, std::vector<std::string> arguments, int output) {
    // The data folder goes in front of the caller's arguments, so a subcommand follows it.
    arguments.insert(arguments.begin(), {InstallFolder() / "bin/pitwall-server", "--data-dir", dataFolder});
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    // The array must end in a null pointer. Its entries point into the strings of `arguments`,
    // which must therefore stay unchanged until the spawn.
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    pid_t id = 0;
    // The error number is the return value; errno is not used.
    const int error = posix_spawn(&id, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error) throw std::runtime_error("Cannot run " + arguments[0]);
    return id;
  }

  pid_t _id = 0;
  std::string _url;
};

/// A certificate of its own signing for the address 127.0.0.1, as an operator might make one, and its key.
inline bool MakeSelfSignedCertificate(const std::filesystem::path& certificate, const std::filesystem::path& key) {
  // The quotes keep paths with spaces whole in the shell, and -nodes leaves the key without a
  // passphrase, so nothing stops to ask for one.
  const std::string command =
      "openssl req -x509 -newkey ed25519 -nodes -subj /CN=test -addext "
      "subjectAltName=IP:127.0.0.1 -keyout '" +
      key.string() + "' -out '" + certificate.string() + "' 2>/dev/null";
  return std::system(command.c_str()) == 0;
}

}  // namespace pitwall
