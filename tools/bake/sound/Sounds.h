#pragma once

namespace bake {

class Job;

// The three kinds of source that become MP3 files; docs/making-sound.md describes them.
void bakeTune(Job& job);
void bakeEffect(Job& job);
void bakeSpeechTable(Job& job);

}  // namespace bake
