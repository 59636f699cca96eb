// DRIVER.COM's main line: read the control files, run C:\TESSARIX.COM (or the program named on our
// command line) under the hooks, write the results.
#include "byte_reader.h"
#include "dos_services.h"
#include "driver_state.h"
#include "hook_frame.h"
#include "program_choice.h"
#include "text_builder.h"

// constinit makes the compiler refuse any initial value that would need code to run at start-up.
constinit DriverState driver;

namespace {

// DOS reads this block by byte offset, so the seven words must keep this order without padding, 14
// bytes in all.
struct [[gnu::packed]] ExecParameters {
    uint16_t environment;  // 0: a copy of ours
    uint16_t tailOffset, tailSegment;
    uint16_t fcb1Offset, fcb1Segment;
    uint16_t fcb2Offset, fcb2Segment;
};

uint16_t offsetOf(const void* p) { return static_cast<uint16_t>(reinterpret_cast<uintptr_t>(p)); }

void writeTextFile(const char* name, const TextBuilder& text) {
    uint16_t handle = 0;
    if (!dosCreateFile(driver.startFolder.file(name), handle)) return;
    dosWriteFile(handle, text.data(), text.length());
    dosCloseFile(handle);
}

// The console is invisible in a headless run, so the reason goes into a file the runner shows.
uint8_t fail(uint8_t code, const TextBuilder& text) {
    writeTextFile("DRIVER.ERR", text);
    TextBuilder shown;
    // The '$' ends the text for dosPrintText, so only the console copy carries it and the message
    // itself must not contain one.
    shown.add("DRIVER: ").add(text.data()).add("$");
    dosPrintText(shown.data());
    return code;
}

// Adapts the reader to the plain function and context pointer that the lexer's ByteSource takes.
int16_t nextFileByte(void* reader) { return static_cast<ByteReader*>(reader)->next(); }

// On false, fail() has already reported the reason and failure holds the exit code to return. An
// absent file gives true and leaves the table as it was.
template <typename Table>
bool loadControlFile(const char* name,
                     bool (*read)(scenario::ControlLexer&, Table&, scenario::ControlProblem&), Table& table,
                     uint8_t& failure) {
    uint16_t handle = 0;
    if (!dosOpen(name, 0, handle)) {
        if (handle == 2) return true;  // no such file: no keys, no faults
        failure = fail(3, TextBuilder().add(name).add(": cannot be opened\r\n"));
        return false;
    }
    ByteReader reader(handle);
    scenario::ControlLexer lexer(scenario::ByteSource{nextFileByte, &reader});
    scenario::ControlProblem problem{};
    bool parsed = read(lexer, table, problem);
    dosCloseFile(handle);
    if (!parsed) {
        char text[100];
        scenario::describeProblem(problem, name, text, sizeof text);
        failure = fail(3, TextBuilder().add(text).add("\r\n"));
        return false;
    }
    // The lexer sees a read error as a normal end of file, so a table cut short can still parse
    // without complaint. This check is what tells the two apart.
    if (reader.failed()) {
        failure = fail(3, TextBuilder().add(name).add(": read error\r\n"));
        return false;
    }
    return true;
}

uint32_t farAddressOf(void (*handler)()) {
    return (static_cast<uint32_t>(codeSegment()) << 16) | offsetOf(reinterpret_cast<const void*>(handler));
}

}  // namespace

// Returns 3 for a bad control file, 4 when the run cannot start, 5 when the dumps fail, 6 for a
// runaway program and 0 otherwise. The tested program's own exit code goes into RESULT.TXT, not
// into this value.
extern "C" uint8_t driverMain() {
    driver.driverPsp = codeSegment();
    static ProgramChoice program;
    if (!chooseProgram(program)) return fail(4, TextBuilder().add("program name too long\r\n"));
    if (!driver.startFolder.capture()) return fail(4, TextBuilder().add("current folder unknown\r\n"));
    uint8_t failure = 0;
    if (!loadControlFile("KEYS.TXT", scenario::readKeyScript, driver.script, failure)) return failure;
    if (!loadControlFile("FAULTS.TXT", scenario::readFaultRules, driver.faults, failure)) return failure;

    // Every run starts from the same freshly reset screen, whatever the batch file printed before.
    setTextMode3();

    ExecParameters parameters{};
    parameters.tailOffset = offsetOf(program.commandTail);
    parameters.tailSegment = driver.driverPsp;
    // The PSP holds its two default file control blocks at 0x5C and 0x6C, so the program gets
    // copies of the driver's own.
    parameters.fcb1Offset = 0x5C;
    parameters.fcb1Segment = driver.driverPsp;
    parameters.fcb2Offset = 0x6C;
    parameters.fcb2Segment = driver.driverPsp;

    // Both old vectors must be saved before either hook goes in, because hookDispatch hands them
    // on as the address to chain to.
    oldInt16 = dosGetVector(0x16);
    oldInt21 = dosGetVector(0x21);
    dosSetVector(0x16, farAddressOf(int16Entry));
    dosSetVector(0x21, farAddressOf(int21Entry));
    // The whole run of the program happens inside this call, with the hooks filling driver
    // meanwhile.
    uint32_t exec = execProgram(program.path, &parameters);
    hookFrame.busy = 0;  // the runaway stop ends the program from inside a hook
    // The vectors go back before any return below, a failed start included; left in place, they
    // would point into memory that DOS reuses once the driver ends.
    dosSetVector(0x21, oldInt21);
    dosSetVector(0x16, oldInt16);

    // The failure mark is bit 16, so the low word is free for the error code: 0x10002 is reported
    // as DOS error 2.
    if (exec & kExecFailed) {
        return fail(4, TextBuilder()
                           .add("cannot start ")
                           .add(program.path)
                           .add(", DOS error ")
                           .addDecimal(static_cast<uint16_t>(exec))
                           .add("\r\n"));
    }
    uint8_t exitCode = static_cast<uint8_t>(dosChildReturnCode());

    driver.dumps.append(driver.startFolder.file("SCREENS.BIN"));
    driver.dumps.close();

    TextBuilder result;
    result.addDecimal(exitCode).add("\r\n").addDecimal(static_cast<uint16_t>(driver.keys.served)).add("\r\n");
    result.add(driver.keys.exhausted ? "EXHAUSTED\r\n" : "OK\r\n");
    writeTextFile("RESULT.TXT", result);

    // These checks come after RESULT.TXT is written, so a run that ends with 5 or 6 still leaves
    // its result behind.
    if (driver.dumps.failed()) return fail(5, TextBuilder().add("writing SCREENS.BIN failed\r\n"));
    if (driver.endedAsRunaway) {
        return fail(6, TextBuilder().add("program stopped: it kept waiting for keys after the script\r\n"));
    }
    return 0;
}
