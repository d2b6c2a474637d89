/*
 * Turns a text score into a MIDI file of one track, together with its playing time and whether it
 * loops. Composer runs the statements in file order, each through its own reader, which either
 * sets a field or sends events stamped with absolute ticks. A part must therefore stand before the
 * figures it plays, and the harmony of a bar before the figures over that bar. Finish then sorts
 * the events, turns their ticks into delays and wraps them in the file's headers.
 */
#include "bake/audio/score.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>

#include "bake/pipeline/source_file.h"
#include "bake/trace/noise.h"

namespace Bake {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kTicksPerBeat = 480;
constexpr int kTicksPerBar = 4 * kTicksPerBeat;
constexpr int kDrumChannel = 9;
enum Message { kNoteOff = 0x80, kNoteOn = 0x90, kControl = 0xB0, kProgram = 0xC0 };
enum Control { kVolume = 7, kPan = 10, kReverb = 91 };

struct Chord {
    int root;  // Semitones above C.
    bool minor;
};

// Takes "C", "F#" or "Bb" off the front.
int TakeNoteName(std::string_view& text, const SourceValue& source) {
    // A letter's place in this string is its semitone: C is at 0, E at 4, F at 5 and B at 11.
    constexpr std::string_view kScale = "C D EF G A B";
    if (text.empty() || kScale.find(text.front()) == kScale.npos) source.Fail("\"" + source.Text() + "\" is no note");
    int semitone = static_cast<int>(kScale.find(text.front()));
    text.remove_prefix(1);
    if (text.starts_with('#') || text.starts_with('b')) {
        // The result is not wrapped into the octave: "Cb" gives -1 and "B#" gives 12, so "Cb4"
        // comes out just below "C4".
        semitone += text.front() == '#' ? 1 : -1;
        text.remove_prefix(1);
    }
    return semitone;
}

template <class T>
T ToNumber(std::string_view text, const SourceValue& source) {
    T value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error != std::errc() || end != text.end() || value < 0) source.Fail("cannot read \"" + source.Text() + "\"");
    return value;
}

void AppendBigEndian(Bytes& bytes, size_t value, int count) {
    while (count-- > 0) bytes.push_back(static_cast<std::uint8_t>(value >> 8 * count));
}

// MIDI's variable length: seven bits to a byte, high ones first, with the top bit set on all but
// the last. 480 becomes 0x83 0x60, and 0 a single zero byte. Four bytes hold delays below 2^28
// ticks.
void AppendDelay(Bytes& bytes, int ticks) {
    for (int shift = 21; shift > 0; shift -= 7) {
        if (ticks >> shift) bytes.push_back(static_cast<std::uint8_t>(0x80 | ticks >> shift));
    }
    bytes.push_back(ticks & 0x7F);
}

class Composer {
public:
    explicit Composer(const Path& file) {
        static constexpr struct {
            std::string_view name;
            void (Composer::*read)(const Statement&);
        } kStatements[] = {{"tempo", &Composer::ReadTempo},
                           {"loop", &Composer::ReadLoop},
                           {"part", &Composer::ReadPart},
                           {"harmony", &Composer::ReadHarmony},
                           {"play", &Composer::ReadPlay}};
        for (const Statement& statement : ReadStatements(file))
            (this->*statement.keyword.OneOf(kStatements).read)(statement);
        if (harmony_.empty()) throw BakeError(file, "it has no \"harmony\", and so no bars");
    }

    Score Finish() {
        const auto microsecondsPerBeat = static_cast<size_t>(60e6 / tempo_);
        const int end = static_cast<int>(harmony_.size()) * kTicksPerBar;
        events_.push_back({end + static_cast<int>(kRingOutSeconds * tempo_ / 60 * kTicksPerBeat), {0xFF, 0x2F, 0}});
        // At one tick, a note ends before the next begins.
        std::ranges::stable_sort(events_, {},
                                 [](const Event& e) { return std::pair(e.tick, (e.bytes[0] & 0xF0) == kNoteOn); });

        Bytes track = {0, 0xFF, 0x51, 3};
        AppendBigEndian(track, microsecondsPerBeat, 3);
        int now = 0;
        for (const Event& event : events_) {
            AppendDelay(track, event.tick - now);
            track.insert(track.end(), event.bytes.begin(), event.bytes.end());
            now = event.tick;
        }
        Bytes midi = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, kTicksPerBeat >> 8, kTicksPerBeat & 0xFF,
                      'M', 'T', 'r', 'k'};
        AppendBigEndian(midi, track.size(), 4);
        midi.insert(midi.end(), track.begin(), track.end());
        // Uses the truncated beat that the track holds, not the tempo, so the length agrees with
        // what is played: four bars at 120 make 16 beats, or 8 seconds.
        return {midi, static_cast<double>(microsecondsPerBeat) * end / kTicksPerBeat / 1e6, loops_};
    }

private:
    struct Event {
        int tick;
        Bytes bytes;
    };

    // At 20 beats a minute a beat lasts 3000000 microseconds, which still fits the three bytes
    // Finish gives it.
    void ReadTempo(const Statement& s) { tempo_ = std::clamp(s.Word(0).Number(), 20.f, 300.f); }
    void ReadLoop(const Statement&) { loops_ = true; }

    void ReadPart(const Statement& s) {
        s.AllowOnly({"program", "volume", "pan"});
        const bool drums = !s.Has("program");
        // Instruments take channels 0 to 8 in turn and 9 belongs to the drums, so a tenth
        // instrument finds none left.
        if (!drums && nextChannel_ == kDrumChannel) s.Fail("nine instruments and the drums are the most");
        const int channel = channels_[s.Word(0).Text()] = drums ? kDrumChannel : nextChannel_++;
        // Scores count programs from 1, the message from 0.
        if (!drums) Send(0, kProgram, channel, {s.Named("program").Integer() - 1});
        Send(0, kControl, channel, {kVolume, s.Named("volume").Integer()});
        // 64 is the middle, so a pan of 0 is centred.
        Send(0, kControl, channel, {kPan, 64 + static_cast<int>(s.Number("pan", 0))});
        Send(0, kControl, channel, {kReverb, 80});
    }

    void ReadHarmony(const Statement& s) {
        for (const SourceValue& word : s.words) {
            std::string_view text = word.Text();
            const int root = TakeNoteName(text, word);
            if (!text.empty() && text != "m") word.Fail("a chord is major or minor");
            harmony_.push_back({root, text == "m"});
        }
    }

    // The figure starts at the first bar of each range and repeats until the range is full.
    void ReadPlay(const Statement& s) {
        s.AllowOnly({"bars", "octave", "force"});
        if (!channels_.contains(s.Word(0).Text())) s.Fail("there is no such part");
        // Without a note PlayFigure would return the tick it was given, and the loop below would
        // never end.
        s.Word(1);  // At least one note.
        for (const SourceValue& range : s.Named("bars").Split()) {
            const std::string_view text = range.Text();
            const int first = ToNumber<int>(text.substr(0, text.find('-')), range);
            // A single bar has no dash: npos + 1 wraps to 0, so "5" is read whole as both first
            // and last.
            const int last = ToNumber<int>(text.substr(text.find('-') + 1), range);
            if (first < 1 || last > std::ssize(harmony_)) range.Fail("the harmony has no such bars");

            int tick = (first - 1) * kTicksPerBar;
            while (tick < last * kTicksPerBar) tick = PlayFigure(s, tick, last * kTicksPerBar);
        }
    }

    // Plays the figure once from `tick` and returns where it stops. A length holds for the words
    // after it until another is given; each repeat begins again with one beat.
    int PlayFigure(const Statement& s, int tick, int end) {
        int length = kTicksPerBeat;
        for (const SourceValue& word : std::span(s.words).subspan(1)) {
            if (tick >= end) word.Fail("the notes do not fill their bars evenly");
            std::string_view text = word.Text();
            if (const size_t colon = text.find(':'); colon != text.npos) {
                // At least 8 ticks, so that the tick moves on and the note-off, sent 4 ticks
                // early, still follows its note-on.
                length = std::max(
                    8, static_cast<int>(std::lround(ToNumber<float>(text.substr(colon + 1), word) * kTicksPerBeat)));
                text = text.substr(0, colon);
            }
            while (!text.empty() && text != "-") {
                const std::string_view note = text.substr(0, text.find('+'));
                // The chord is that of the bar where the note starts, even if the note is held
                // into the next.
                PlayNote(s, Pitch(note, harmony_[tick / kTicksPerBar], s, word), tick, length);
                text.remove_prefix(std::min(note.size() + 1, text.size()));
            }
            tick += length;
        }
        return tick;
    }

    // "F#4" is that note; "5" is the fifth of the bar's chord, whose root lies within half an octave of the C given.
    static int Pitch(std::string_view note, Chord chord, const Statement& s, const SourceValue& word) {
        if (note.empty() || note.front() > '9') {
            const int semitone = TakeNoteName(note, word);
            return 12 * (ToNumber<int>(note, word) + 1 + static_cast<int>(s.Number("octave", 0))) + semitone;
        }
        const int degree = std::max(ToNumber<int>(note, word), 1) - 1;
        const int scale[] = {0, 2, chord.minor ? 3 : 4, 5, 7, chord.minor ? 8 : 9, 10};
        // Degree 8 is the root an octave up. For "5" over G at octave 4, the root lies 5 below C,
        // so this is 60 - 5 + 7 = 62, a D.
        return 12 * (s.Named("octave").Integer() + 1 + degree / 7) + (chord.root + 6) % 12 - 6 + scale[degree % 7];
    }

    // A player leans on the beat, and never strikes twice alike.
    void PlayNote(const Statement& s, int pitch, int tick, int length) {
        const int channel = channels_[s.Word(0).Text()];
        const float accent = tick % kTicksPerBar == 0 ? 8 : tick % kTicksPerBeat == 0 ? 0 : -9;
        Send(tick, kNoteOn, channel,
             {pitch, static_cast<int>(s.Number("force", 84) + accent + 10 * Hash(tick, pitch) - 5)});
        Send(tick + length - 4, kNoteOff, channel, {pitch, 0});
    }

    void Send(int tick, Message message, int channel, std::initializer_list<int> data) {
        Bytes bytes = {static_cast<std::uint8_t>(message | channel)};
        // Data bytes have seven bits; a larger one would be read as a status byte.
        for (const int value : data) bytes.push_back(static_cast<std::uint8_t>(std::clamp(value, 0, 127)));
        events_.push_back({tick, std::move(bytes)});
    }

    float tempo_ = 120;
    bool loops_ = false;
    int nextChannel_ = 0;
    std::map<std::string, int> channels_;
    std::vector<Chord> harmony_;
    std::vector<Event> events_;
};

}  // namespace

Score ReadScore(const Path& file) { return Composer(file).Finish(); }

}  // namespace Bake
