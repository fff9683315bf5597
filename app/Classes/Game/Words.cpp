/*
 * Keeps the spelling list inside get() as a function-local static and hands out a constant
 * reference to it.
 */
#include "Classes/Game/Words.h"

namespace Classes::Game {

// The first call pays for building every string; later calls only return the reference. C++
// guarantees that the static is initialised once, even if several threads make the first call
// together.
const Words& Words::get() {
    // Nothing checks the list at run time, so an edit has to keep it sorted and free of duplicates
    // by hand. For example, "kind" would go between "jump" and "kitchen", since n sorts before t.
    static const Words kWords{
        .spelling = {
        "able", "adventure", "airplane", "animal", "apple", "aunt", "autumn", "baby", "bake",
        "ball", "balloon", "basket", "bath", "beach", "bear", "beautiful", "bell", "bird",
        "birthday", "blanket", "boat", "book", "bottle", "bread", "bridge", "brother", "brush",
        "butter", "butterfly", "cake", "calf", "card", "castle", "chair", "chicken", "children",
        "chocolate", "circle", "city", "clean", "cloud", "clown", "coat", "cold", "cook", "cookie",
        "corn", "crocodile", "dance", "desk", "dinosaur", "dolphin", "door", "dragon", "dream",
        "drink", "duck", "eagle", "earth", "easy", "elephant", "farm", "fast", "feet", "fence",
        "field", "fish", "flower", "forest", "friend", "frog", "fruit", "game", "garden", "gift",
        "giraffe", "girl", "goat", "gold", "grape", "grass", "hair", "hand", "happy", "heart",
        "help", "hill", "holiday", "home", "hope", "horse", "house", "juice", "jump", "kitchen",
        "kite", "kitten", "knife", "lake", "lamp", "leaf", "lemon", "light", "lion", "lunch",
        "magic", "milk", "money", "monkey", "moon", "mountain", "mouse", "music", "nest", "night",
        "nose", "ocean", "octopus", "orange", "paint", "park", "party", "pencil", "penguin",
        "picture", "pizza", "plant", "playground", "pond", "queen", "quiet", "rain", "rainbow",
        "ring", "river", "road", "robot", "rock", "rope", "salad", "sand", "sandwich", "seed",
        "sheep", "shell", "ship", "shoe", "sing", "smile", "snake", "snow", "soap", "song", "spoon",
        "star", "storm", "strawberry", "sunshine", "sweet", "table", "teacher", "telephone",
        "tiger", "tomorrow", "train", "treasure", "tree", "truck", "water", "whale", "wind", "wolf",
        "yard", "year", "yesterday", "zebra", "zero",
        },
    };
    // The reference stays valid until static objects are destroyed at exit, so callers can keep it
    // without copying the list.
    return kWords;
}

}  // namespace Classes::Game
