// TOVI Theme Studio
// tovi: the console's operating-system calls on a desktop host; the names the system headers lack.
#pragma once

// SDL 1.2's joystick type, declared here so that tovi needs no SDL headers; the program passes its
// SDL_Joystick* as it is.
struct _SDL_Joystick;

// The console's own device requests. On the desktop the library answers each of them with -1 and
// errno ENODEV without reaching any device, so every caller's failure path runs. The numbers are
// written out rather than built with <sys/ioctl.h> macros so that this header stays free of Linux
// headers; the library checks them against those macros when it is built.

// Video controller, on SDL_videofd. Argument: nine 32-bit words, the command in the first.
inline constexpr unsigned long kVideoControlRequest = 0x4619;
// Moves the TV picture, on the handle the video controller gave. The argument is the direction
// itself (0 left, 1 right, 2 up, 3 down), not a pointer.
inline constexpr unsigned long kTvMoveRequest = 0x4001760A;
// Battery device: sent after reading the samples, with the value 1 itself as the argument.
inline constexpr unsigned long kBatteryRequest = 0x80047600;
// Sound mixer requests (OSS, type 'M', one int argument). The library treats every request of type
// 'M' with an int-sized argument as a mixer request, not only these three.
inline constexpr unsigned long kMixerVolumeLimitRequest = 0xC0044D20;  // _IOWR('M', 32, int)
inline constexpr unsigned long kMixerReadDevMaskRequest = 0x80044DFE;  // SOUND_MIXER_READ_DEVMASK
inline constexpr unsigned long kMixerWritePcmRequest = 0xC0044D04;     // SOUND_MIXER_WRITE_PCM

extern "C" {

// Sets the console's CPU clock through its joystick driver. A desktop has no such clock, so this
// does nothing; the program may call it with any joystick, also a null one.
void SDL_SYS_JoystickToviSys(struct _SDL_Joystick* joystick, int clock);

// Descriptor of the console's video device, for kVideoControlRequest. Always 0.
extern int SDL_videofd;
}
