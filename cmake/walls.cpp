// The program that korvel_layer() links of one whole layer: it is built, never run.
int main() {
    return 0;
}
