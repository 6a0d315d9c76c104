// An X server of its own for a real window in tests and benchmarks: Xvfb with a screen of the given
// size on a display number that it chose itself (so that tests running at once never share one),
// ended with the object.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

class EigenerXserver {
public:
    /// `schirm` as Xvfb takes it: "1920x1080x24".
    explicit EigenerXserver(const std::string& schirm) {
        int rohr[2];
        if (pipe(rohr) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(rohr[0]);
            const int nichts = open("/dev/null", O_WRONLY);
            dup2(nichts, STDOUT_FILENO);
            dup2(nichts, STDERR_FILENO);
            const std::string fd = std::to_string(rohr[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", schirm.c_str(), "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(rohr[1]);
        // The server writes its display number once it takes connections; ten seconds at most.
        std::string nummer;
        pollfd p{rohr[0], POLLIN, 0};
        char zeichen = 0;
        while (pid_ > 0 && poll(&p, 1, 10'000) > 0 && read(rohr[0], &zeichen, 1) == 1 && zeichen != '\n')
            nummer += zeichen;
        close(rohr[0]);
        if (nummer.empty() || nummer.find_first_not_of("0123456789") != std::string::npos) {
            Beende();
            return;
        }
        anzeige_ = ":" + nummer;
    }
    ~EigenerXserver() { Beende(); }
    EigenerXserver(const EigenerXserver&) = delete;
    EigenerXserver& operator=(const EigenerXserver&) = delete;

    /// ":91", empty when no server could be started.
    const std::string& Anzeige() const { return anzeige_; }

    static bool Vorhanden(const char* programm) {
        return std::system(("command -v " + std::string(programm) + " >/dev/null 2>&1").c_str()) == 0;
    }

private:
    void Beende() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        pid_ = -1;
    }

    pid_t pid_ = -1;
    std::string anzeige_;
};

/// The standard output of a shell command, such as xdotool's answer; empty when it could not run.
inline std::string Ausgabe(const std::string& befehl) {
    std::string text;
    if (FILE* rohr = popen(befehl.c_str(), "r")) {
        char puffer[256];
        while (std::fgets(puffer, sizeof puffer, rohr)) text += puffer;
        pclose(rohr);
    }
    return text;
}
