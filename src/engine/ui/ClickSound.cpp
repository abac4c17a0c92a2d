/*
 * Answers a click by playing one sound at one volume, both taken from its described fields.
 */
#include "engine/ui/ClickSound.h"

#include "engine/assets/Fields.h"
#include "engine/audio/AudioSource.h"

namespace glimmora {

void ClickSound::OnClick() { PlaySound(mSound, mVolume); }

void ClickSound::Describe(Fields& fields) {
  fields.Add("sound", mSound);
  fields.Add("volume", mVolume);
}

}  // namespace glimmora
